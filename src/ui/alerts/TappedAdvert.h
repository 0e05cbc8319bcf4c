#pragma once

#include <functional>

#include "base/Task.h"
#include "framework/ads/IAdsService.h"
#include "framework/overlays/IUiService.h"

namespace Borea {

/// A rewarded advert that a tap asks for, on a button or a bubble of the world's: one plays however many taps come
/// while it does, and the player is told when none is ready or it could not be played.
class TappedAdvert {
public:
    /// Plays the advert unless one this asked for plays already. Whether it was watched to its end and what was tapped
    /// is still there (`stillThere`), which alone is told that it failed.
    Task<bool> WatchAsync(IAdsService& ads, IUiService& ui, const IAdPlacement& placement,
                          std::function<bool()> stillThere);

private:
    Task<bool> AwaitAsync(Task<bool> advert, IUiService& ui, std::function<bool()> stillThere);

    bool _playing = false;
};

}  // namespace Borea
