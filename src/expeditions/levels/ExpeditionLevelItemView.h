#pragma once

#include "engine/ui/InterfaceFields.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/expeditions/ExpeditionItem.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Borea {

class IAssetsService;
class ICollectablesService;
class IRenderService;
class IWorldService;

/// One tool or collectable that a level requires or costs. On the locality's screen it follows what the player holds
/// and can show where more is found.
class ExpeditionLevelItemView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    void Render(const ExpeditionItem& item);
    void Render(const Tool& tool);
    void Render(const Collectable& collectable);
    /// The amount follows the store's worlds; whether it can be looked for is decided now.
    void Render(const Collectable& collectable, const Collectable& required, const WorldStore& store,
                bool isFocusAvailable);
    void RefreshAvailability(bool isAvailable);
    void RefreshFocusVisual(bool isFocusAvailable, const Collectable* current, const Collectable* required);

private:
    void OnInjectComplete() override;
    Task<> OnFocusClick();

    Ref<Image> _iconImage;
    Ref<Text> _amountText;
    Color _availableTextColor = Color::White;
    Color _notAvailableTextColor = Color::White;
    Ref<SceneObject> _searchIconLayout;
    Ref<Button> _focusButton;
    Service<IWorldService> _worldService;
    Service<ICollectablesService> _collectablesService;
    Service<IAssetsService> _assetsService;
    Service<IRenderService> _renderService;
    Shared<Collectable> _required;
    bool _isFocusAvailable = false;
    Subscription _storeSubscription;
};

}  // namespace Borea
