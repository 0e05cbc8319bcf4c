#pragma once

#include <optional>
#include <string>
#include <vector>

#include "objects/timers/ActivityContext.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Borea {

class ActivityProgressView;
class ActivityTimerView;
class ActivityTriggerBehaviour;
class BaseSkipTimeView;
class BuildingUiTriggerBehaviour;
class IAssetsService;
class ICollectablesService;
class IVirtualTimeService;

/// The countdown over anything that takes time: a small gauge from afar, and a panel with skip and claim buttons
/// from near. It never changes the timer; its owner does, when it hears of a skip or a claim.
class ActivityView final : public StoreBehaviour {
public:
    /// Seconds between two refreshes.
    static constexpr double LoopDelay = 0.5;

    void Describe(Fields& field) override;

    /// Replaces what it showed. A timer that is over and needs no tap is claimed before this returns.
    void Render(std::optional<ActivityContext> context);
    void Hide();

    /// The seconds to skip, which have been paid for.
    Observable<int> SkipListener() const { return _onSkipClick; }
    Observable<> ClaimListener() const { return _onClaimClick; }

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void FollowTriggers();
    void ChooseSkipViews();

    Sprite IconOf(const ActivityContext& context) const;
    std::string LevelLabelOf(const ActivityContext& context) const;
    void Refresh();
    void RenderRunning(const ActivityContext& context);
    void RenderReady(bool waitsForClaim);
    void HideSkipViews();
    void HideParts();
    bool HasCharacter() const;
    void SetNear(bool isNear);

    Ref<CanvasGroup> _canvasGroup;
    Ref<ActivityTriggerBehaviour> _trigger;
    std::vector<Ref<BuildingUiTriggerBehaviour>> _buildingTriggers;
    Ref<ActivityProgressView> _progressView;
    Ref<ActivityTimerView> _timerView;
    std::vector<Ref<BaseSkipTimeView>> _skipTimeViews;
    Service<IVirtualTimeService> _timeService;
    Service<IAssetsService> _assetsService;
    Service<ICollectablesService> _collectablesService;

    std::vector<Ref<BaseSkipTimeView>> _activeSkipTimeViews;
    std::optional<ActivityContext> _lastRenderContext;
    Subscription _loop;
    Subject<int> _onSkipClick;
    Subject<> _onClaimClick;
};

}  // namespace Borea
