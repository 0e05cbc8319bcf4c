/*
 * Puts the banner and the advert card on the screen and keeps both across scene changes: the
 * banner is made once, on the first call, and then switched on and off, while each card is a new
 * instance that destroys itself on closing.
 */
#include "sdk/publisher/SimulatedAdverts.h"

#include "engine/scene/templates/Template.h"

namespace Tarnis {
namespace {

const Engine::TemplateName BannerTemplate{"Publisher/Banner"};
const Engine::TemplateName AdvertCardTemplate{"Publisher/AdvertCard"};

}  // namespace

void SimulatedAdverts::ShowBanner(bool shown) {
    if (!_banner) {
        _banner = Engine::Template::Load(BannerTemplate).Instantiate();
        _banner->KeepAcrossScenes();
    }
    _banner->SetActive(shown);
}

void SimulatedAdverts::ShowCard(AdvertKind kind, std::function<void(bool)> onClosed) {
    _card = Engine::Template::Load(AdvertCardTemplate).Instantiate<SimulatedAdvertCard>();
    _card->Owner().KeepAcrossScenes();
    _card->Play(kind, std::move(onClosed));
}

}  // namespace Tarnis
