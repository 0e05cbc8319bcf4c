#include "ui/alerts/TappedAdvert.h"

#include "ui/alerts/FailureNoticeOverlay.h"

namespace Borea {

Task<bool> TappedAdvert::WatchAsync(IAdsService& ads, IUiService& ui, const IAdPlacement& placement,
                                    std::function<bool()> stillThere) {
    if (_playing) return Task<bool>::FromResult(false);
    // What was tapped may stay on show while no advert is ready; the tap is told why it gave nothing.
    if (!ads.Available(placement)) {
        FailureNoticeOverlay::Tell(ui, FailureNotice::NoAdvert);
        return Task<bool>::FromResult(false);
    }
    _playing = true;
    return AwaitAsync(ads.RewardedAsync(placement), ui, std::move(stillThere));
}

Task<bool> TappedAdvert::AwaitAsync(Task<bool> advert, IUiService& ui, std::function<bool()> stillThere) {
    const std::exception_ptr failure = co_await advert.Settled();
    _playing = false;
    if (failure) {
        if (stillThere()) FailureNoticeOverlay::TellAdvertFailure(ui, failure);
        co_return false;
    }
    co_return advert.Result() && stillThere();
}

}  // namespace Borea
