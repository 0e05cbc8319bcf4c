#include "sdk/publisher/SimulatedAdverts.h"

#include "engine/scene/templates/Template.h"

namespace Tarnis {

void SimulatedAdverts::ShowBanner(bool shown) {
    if (!_banner) {
        _banner = Engine::Template::Load("Publisher/Banner").Instantiate();
        _banner->KeepAcrossScenes();
    }
    _banner->SetActive(shown);
}

void SimulatedAdverts::ShowCard(AdvertKind kind, std::function<void(bool)> onClosed) {
    _card = Engine::Template::Load("Publisher/AdvertCard").Instantiate<SimulatedAdvertCard>();
    _card->Owner().KeepAcrossScenes();
    _card->Play(kind, std::move(onClosed));
}

}  // namespace Tarnis
