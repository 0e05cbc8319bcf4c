#pragma once

#include <vector>

#include "base/Subject.h"
#include "framework/overlays/BaseOverlay.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
class ScrollView;
class Text;
}  // namespace Engine

namespace Borea {

class CollectableRecoveryView;
class ExpeditionsMapItemView;
class IExpeditionsService;

/// The map of the expedition localities. It is drawn as the player's progress stood when it opened.
class ExpeditionsOverlay final : public BaseOverlay<WorldStore> {
public:
    static constexpr float ScrollItemDuration = 0.25f;
    static constexpr float ScrollDurationMax = 1.0f;
    static constexpr float BaseDelay = 0.15f;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(WorldStore args) override;

    /// The home item was tapped in an expedition.
    Observable<> HomeListener() const { return _onHomeSubject; }
    /// A locality's go button: the id of its open expedition quest.
    Observable<std::string> QuestListener() const { return _onQuestSubject; }

    /// The position in the saved expedition list to scroll to, or -1.
    int AutoScrollIndex() const;

private:
    void RenderEffects();
    Task<> AutoScrollTo();
    void RefreshEnergyView();
    void OnScrollRectChanged(Vector2 position);
    Task<> OnHomeClick();
    Task<> OnExpeditionClick(LocalityType locality);
    void OnExpeditionQuestClick(const std::string& questId);

    Ref<Text> _titleText;
    Ref<Button> _backButton;
    Ref<Text> _backText;
    Ref<CollectableRecoveryView> _energyView;
    std::vector<Ref<ExpeditionsMapItemView>> _locationViews;
    Ref<CanvasGroup> _canvasGroup;
    std::vector<Ref<SceneObject>> _uiObjects;
    Ref<ScrollView> _scrollRect;
    Ref<RectTransform> _viewportRect;
    Ref<RectTransform> _contentRect;
    Service<IExpeditionsService> _expeditionsService;
    bool _isAutoScroll = false;
    WorldStore _worldStore;
    Subject<> _onHomeSubject;
    Subject<std::string> _onQuestSubject;
};

}  // namespace Borea
