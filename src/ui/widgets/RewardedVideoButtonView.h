#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "model/ads/IAdPlacement.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Borea {

/// The button that plays a rewarded advert, and shows whether one is ready.
class RewardedVideoButtonView final : public InjectContextBehaviour {
public:
    /// Seconds between two looks at the advert's readiness.
    static constexpr double RefreshVisualDelay = 0.1;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;

    /// Each advert that was watched to the end.
    Observable<> RewardedListener() const { return _rewardedSubject; }

    void SetPlacement(Shared<IAdPlacement> placement);
    void RefreshVisual();

private:
    void OnEnable() override { RestartRefresh(); }
    void OnDisable() override { _refresh.Dispose(); }

    void RestartRefresh();
    Task<> OnClickAsync();

    Ref<Button> _adsButton;
    Ref<SceneObject> _availableRoot;
    Ref<SceneObject> _unavailableRoot;
    Ref<Text> _loadingText;
    Shared<IAdPlacement> _placement;
    /// An advert of this button plays: a second tap in the same frame as the first is that tap again.
    bool _isPlaying = false;
    Subscription _refresh;
    Subject<> _rewardedSubject;
};

}  // namespace Borea
