#pragma once

#include <string_view>
#include <vector>

#include "ui/overlays/SkipTimeOverlay.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

/// A button that shortens a timer. It takes the payment, and leaves the timer to whoever listens.
class BaseSkipTimeView : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// The seconds to skip.
    Observable<int> OnSkipListener() const { return _onSkipSubject; }

    /// Hides the button when no time is left.
    void Render(const SkipTimeOverlayContext& context);

    /// Hides the button, which offers nothing until it is rendered again.
    void Withdraw();

    /// Reports that an advert is on offer, if one is.
    void SendRewardedOfferEvent();

protected:
    virtual bool IsSendRewardedOfferEventAvailable() const { return _lastSecondsLeftRender > 0; }
    virtual void OnRender(float secondsLeft) = 0;

    const SkipTimeOverlayContext& SkipContext() const { return _skipContext; }
    float SecondsLeft() const;

    /// "FINISH NOW", or "SKIP 5m" when an advert would not be enough.
    void RenderAdvertCaption(float secondsLeft);
    void SetCaption(std::string_view caption);

    void SkipByAdvert() { _onSkipSubject.OnNext(_skipContext.AdSkipSeconds); }

    /// Skips all that is left, or leads a player who cannot pay to the shop.
    void FinishForHard(int price, float secondsLeft);

private:
    std::vector<Ref<Text>> _skipTimeTexts;
    Service<IVirtualTimeService> _timeService;
    SkipTimeOverlayContext _skipContext;
    float _lastSecondsLeftRender = 0;
    Subject<int> _onSkipSubject;
};

}  // namespace Borea
