#pragma once

#include <vector>

#include "base/Subscription.h"
#include "commerce/offers/screens/OfferOverlay.h"
#include "engine/scene/Waits.h"
#include "framework/overlays/IUiService.h"

namespace Borea {

/// Closes every screen of that kind a second after it opened, as a player who buys nothing does, for as long as it
/// lives.
template <class Screen>
class OverlayDecliner {
public:
    explicit OverlayDecliner(IUiService& ui) {
        _opening = ui.OpenListener().Subscribe([this](const Ref<IOverlayBase>& overlay) {
            if (!overlay.As<Screen>()) return;
            _closings.push_back(Timer(1).Subscribe([overlay] {
                if (overlay) overlay->CloseAsync().Forget();
            }));
        });
    }
    OverlayDecliner(const OverlayDecliner&) = delete;
    OverlayDecliner& operator=(const OverlayDecliner&) = delete;

private:
    Subscription _opening;
    std::vector<Subscription> _closings;
};

/// Offers come at the game's own moments (at the start, after adverts), and would otherwise cover what a test taps.
using OfferDecliner = OverlayDecliner<OfferOverlay>;

}  // namespace Borea
