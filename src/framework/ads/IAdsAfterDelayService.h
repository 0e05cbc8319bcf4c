#pragma once

#include <string>

#include "base/Observable.h"
#include "model/Model.h"

namespace Tarnis {

/// Plays interstitials and shows the banner by the time that the player has been active.
class IAdsAfterDelayService {
public:
    virtual ~IAdsAfterDelayService() = default;

    /// At every check: the active time, and the seconds to the next interstitial.
    virtual Observable<std::string> DebugTextRefreshListener() const = 0;
    virtual Observable<> OnInterstitialFinishedListener() const = 0;

    /// The banner is hidden while any lock is held. An id taken twice is held once.
    virtual void SetBannerLocked(bool locked, const std::string& lockId) = 0;
};

}  // namespace Tarnis
