/*
 * Brackets an application's run: `Begin` loads the preferences and saves the new start count,
 * `End` quits and saves again.
 */
#include "engine/platform/Session.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/Application.h"

namespace Engine::Session {

void Begin(PlatformFacts facts, std::shared_ptr<IFileSystem> files) {
    const std::string countKey = "engine.session_count";
    Application& app = App();
    Preferences& preferences = app.Provide(std::make_shared<Preferences>(app.Provide(files), facts.DataFolder));
    // A stored -5 counts as 0 and gives 1; a stored `INT64_MAX` stays there instead of
    // overflowing.
    facts.SessionCount = std::clamp<std::int64_t>(preferences.GetInt(countKey), 0, INT64_MAX - 1) + 1;
    preferences.SetInt(countKey, facts.SessionCount);
    preferences.Flush();
    app.Provide(std::make_shared<PlatformFacts>(std::move(facts)));
}

void End() {
    App().Quit();
    App().Instance<Preferences>().Flush();
}

}  // namespace Engine::Session
