#pragma once

#include <vector>

#include "base/Subscription.h"
#include "commerce/offers/screens/OfferOverlay.h"
#include "engine/scene/Waits.h"
#include "framework/overlays/IUiService.h"

namespace Borea {

/// Closes every offer screen a second after it opened, as a player who buys nothing does, for as long as it lives.
/// Offers come at the game's own moments (at the start, after adverts), and would otherwise cover what a test taps.
class OfferDecliner {
public:
    explicit OfferDecliner(IUiService& ui) {
        _opening = ui.OpenListener().Subscribe([this](const Ref<IOverlayBase>& overlay) {
            if (!overlay.As<OfferOverlay>()) return;
            _closings.push_back(Timer(1).Subscribe([overlay] {
                if (overlay) overlay->CloseAsync().Forget();
            }));
        });
    }
    OfferDecliner(const OfferDecliner&) = delete;
    OfferDecliner& operator=(const OfferDecliner&) = delete;

private:
    Subscription _opening;
    std::vector<Subscription> _closings;
};

}  // namespace Borea
