#pragma once

#include <functional>

#include "sdk/publisher/SimulatedAdvertCard.h"

namespace Tarnis {

/// What the stand-in SDK puts on the screen, above everything else and across scene changes.
class SimulatedAdverts {
public:
    /// In canvas units.
    static constexpr float BannerHeight = 160;

    bool IsBannerShown() const { return _banner && _banner->ActiveSelf(); }
    void ShowBanner(bool shown);

    bool IsCardShown() const { return _card && _card->IsPlaying(); }
    void ShowCard(AdvertKind kind, std::function<void(bool watched)> onClosed);

private:
    Engine::Ref<Engine::SceneObject> _banner;
    Engine::Ref<SimulatedAdvertCard> _card;
};

}  // namespace Tarnis
