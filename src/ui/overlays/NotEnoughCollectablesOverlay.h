#pragma once

#include "engine/scene/templates/Template.h"
#include "framework/overlays/BaseOverlay.h"
#include "model/collectables/Collectable.h"
#include "model/common/Kinds.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Borea {

class IExpeditionsMap;
class IRenderService;

struct NotEnoughCollectablesContext {
    WorldStore Store;
    /// Where the cost belongs: the world's locality, or that of the expedition about to start.
    LocalityType Locality = LocalityType::None;
    /// What is still needed, not the whole cost.
    List<Collectable> Collectables;
};

/// Collectables and what they cost together in hard currency.
struct HardPurchase {
    int Price = 0;
    List<Collectable> Collectables;
};

/// Offers to buy what is missing of a cost, or to show where it is found. The opener pays and grants.
class NotEnoughCollectablesOverlay final : public BaseOverlay<NotEnoughCollectablesContext> {
public:
    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(NotEnoughCollectablesContext context) override;

    /// Fires before the screen closes, whatever the player's balance. It leaves out what can only be found.
    Observable<HardPurchase> HardClickListener() const { return _hardClickSubject; }

private:
    /// One half of the screen: what can be bought, or what must be found.
    struct Group {
        Ref<SceneObject> Layout;
        Ref<Engine::Button> Button;
        Ref<Text> TitleText;
        Ref<Text> NoteText;
        Ref<SceneObject> Cells;

        void Describe(Fields& field);
    };

    bool AllowsPurchases() const;
    void RenderGroup(const Group& group, const List<Collectable>& collectables);
    Task<> OnPurchaseClickAsync();
    Task<> OnFindClickAsync();

    Ref<Button> _closeButton;
    Group _purchaseGroup;
    Group _findGroup;
    Ref<Text> _priceText;
    Template _costView;
    Service<IRenderService> _renderService;
    Service<IExpeditionsMap> _expeditionsMap;
    NotEnoughCollectablesContext _arguments;
    HardPurchase _purchase;
    List<Collectable> _toFind;
    Subject<HardPurchase> _hardClickSubject;
};

}  // namespace Borea
