#pragma once

#include "base/DateTime.h"
#include "framework/overlays/BaseOverlay.h"
#include "model/ads/IAdPlacement.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Borea {

class IVirtualTimeService;
class RewardedVideoButtonView;
struct World;

struct SkipTimeOverlayContext {
    DateTime StartedAt;
    int DurationSeconds = 0;
    /// What one advert skips. Without any, no advert is offered.
    int AdSkipSeconds = 0;
    /// Carried for the opener.
    Shared<World> State;
    Shared<IAdPlacement> AdSkipPlacement;
};

/// Offers to shorten a timer for an advert or to finish it for hard currency, and closes when it runs out.
/// The opener pays and skips.
class SkipTimeOverlay final : public BaseOverlay<SkipTimeOverlayContext> {
public:
    static constexpr double LoopDelay = 0.5;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(SkipTimeOverlayContext context) override;

    /// Fires just after the screen has closed, in the same frame.
    Observable<> RewardedListener() const { return _rewardedSubject; }
    /// The price shown. Fires before the screen closes, whatever the player's balance.
    Observable<int> HardClickListener() const { return _hardClickSubject; }

private:
    void Refresh();
    void RenderAdvertOffer(float remainingSeconds);
    Task<> OnRewardedAsync();
    Task<> OnHardClickAsync();

    Ref<Text> _titleText;
    Ref<SceneObject> _adLayout;
    Ref<Text> _adTimeText;
    Ref<Text> _adButtonText;
    Ref<Text> _adSkipText;
    Ref<RewardedVideoButtonView> _adButton;
    Ref<Button> _hardButton;
    Ref<Text> _hardPriceText;
    Ref<Text> _hardSkipText;
    Ref<Button> _closeButton;
    Service<IVirtualTimeService> _timeService;
    Subject<> _rewardedSubject;
    Subject<int> _hardClickSubject;
    Subscription _timer;
    SkipTimeOverlayContext _arguments;
    int _price = 0;
};

}  // namespace Borea
