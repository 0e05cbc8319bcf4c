#pragma once

#include <vector>

#include "base/Subject.h"
#include "engine/scene/templates/Template.h"
#include "framework/overlays/BaseOverlay.h"
#include "model/collectables/Collectable.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
class RectTransform;
class Text;
}  // namespace Engine

namespace Tarnis {
struct Product;
}  // namespace Tarnis

namespace Borea {

class ExpeditionBonusView;
class ExpeditionCompleteView;
class IExpeditionsService;

struct ExpeditionCompleteContext {
    /// The expedition's own world.
    WorldStore Store;
    /// Whether every objective was met; otherwise the player asked to leave.
    bool Complete = false;
};

/// The end of an expedition: what was achieved and what goes home, with the expedition bonus. Leave applies the bonus
/// and reports the quit; Stay only closes, and the HUD's leave button brings the screen back.
class ExpeditionCompleteOverlay final : public BaseOverlay<ExpeditionCompleteContext> {
public:
    /// Seconds of scrolling for each cell.
    static constexpr float ScrollMultiplier = 0.05f;
    /// The width of a row that needs no scrolling.
    static constexpr float ViewportWidth = 900;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(ExpeditionCompleteContext context) override;

    /// Once for each tap on Leave, after the bonus has gone into the expedition's world.
    Observable<Unit> QuitListener() const { return _onQuitSubject; }
    /// The bonus offer that the player chose; the opener buys it.
    Observable<Shared<Tarnis::Product>> PurchaseListener() const { return _onPurchaseSubject; }

private:
    void CreateViews();
    void TryApplyBonus();
    void OnPurchaseListener(const Shared<Tarnis::Product>& product);
    void OnUserUpdated();
    Task<> OnBonusActiveChanged(bool active);
    Task<> OnCloseButtonClick(bool isLeave);
    Task<> AutoScrollTo();
    Task<> RenderButtons();

    Ref<Text> _titleText;
    Ref<Text> _lootText;
    Ref<Text> _resourceText;
    Ref<SceneObject> _contentLayout;
    Ref<SceneObject> _lootLayout;
    Ref<SceneObject> _resourceLayout;
    Ref<ExpeditionBonusView> _bonusView;
    Template _viewTemplate;
    Ref<RectTransform> _lootParent;
    Ref<RectTransform> _resourceParent;
    Ref<Button> _leaveButton;
    Ref<Text> _leaveButtonText;
    Ref<Button> _stayButton;
    Ref<Text> _stayButtonText;
    Ref<SceneObject> _leaveButtonLayout;
    Ref<SceneObject> _stayButtonLayout;
    Service<IExpeditionsService> _expeditionsService;

    ExpeditionCompleteContext _context;
    bool _bonusActive = false;
    bool _rendered = false;
    Subject<Unit> _onQuitSubject;
    Subject<Shared<Tarnis::Product>> _onPurchaseSubject;
    std::vector<Ref<ExpeditionCompleteView>> _resourcesCells;
    List<Collectable>::Vector _resources;
};

}  // namespace Borea
