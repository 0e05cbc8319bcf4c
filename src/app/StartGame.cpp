/*
 * Prepares the running application and loads the root scene. Publisher settings, SDK and
 * purchasing are filled in only where the host has left them out, and the game's components are
 * registered before the scene that may use them is loaded.
 */
#include "app/StartGame.h"

#include "app/GameComponents.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "framework/scenes/SceneReferences.h"
#include "sdk/publisher/LocalPublisherSdk.h"
#include "sdk/publisher/PublisherSettings.h"
#include "sdk/purchasing/LocalPurchasing.h"

namespace Borea {
namespace {

/// A host that has settings or an SDK of its own has provided them already.
void ProvidePublisher(Runtime& app, const LaunchOptions& options) {
    // The settings come first because the local SDK takes its site URL from them. If the host has
    // its own SDK, options.ParamsUrl is not used here.
    if (!app.Find<PublisherSettings>()) app.Provide(std::make_shared<PublisherSettings>(PublisherSettings::Load()));
    if (app.Find<IPublisherSdk>()) return;
    app.Provide<IPublisherSdk>(
        std::make_shared<LocalPublisherSdk>(app.Instance<PublisherSettings>().SiteUrl, options.ParamsUrl));
}

void ProvidePurchasing(Runtime& app) {
    if (!app.Find<IPurchasing>()) app.Provide<IPurchasing>(std::make_shared<LocalPurchasing>(PriceTable::Load()));
}

}  // namespace

std::string_view GameVersion() {
    return BOREA_VERSION;
}

void StartGame(const LaunchOptions& options) {
    Engine::Application& app = Engine::App();
    ProvidePublisher(app, options);
    ProvidePurchasing(app);
    RegisterGameComponents(app.Instance<Engine::ComponentRegistry>());
    Engine::Scenes::Load(RootSceneReference.Name());
}

}  // namespace Borea
