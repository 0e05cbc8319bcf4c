#include "app/StartGame.h"

#include "app/GameComponents.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "engine/scene/templates/Template.h"

namespace Borea {

std::string_view GameVersion() {
    return BOREA_VERSION;
}

void StartGame(LaunchOptions options) {
    Engine::Application& app = Engine::App();
    app.Provide(std::make_shared<LaunchOptions>(std::move(options)));
    RegisterGameComponents(app.Instance<Engine::ComponentRegistry>());
    // TODO(framework): add the root scene and drop the condition.
    if (Engine::Template::Exists("Scenes/Root")) Engine::Scenes::Load("Root");
}

}  // namespace Borea
