#include "engine/scene/Session.h"

#include "engine/scene/Application.h"

namespace Engine::Session {
namespace {

/// The hold of this application on its data folder, which keeps a second game from saving over this one's.
struct FolderHold {
    std::shared_ptr<void> Lock;
};

}  // namespace

void Begin(PlatformFacts facts, std::shared_ptr<IFileSystem> files, Preferences::Check check) {
    const std::string countKey = "engine.session_count";
    Application& app = App();
    // A host that begins again in the same application lets go of the folder first.
    if (FolderHold* held = app.Find<FolderHold>()) held->Lock.reset();
    app.Provide(std::make_shared<FolderHold>(FolderHold{files->Lock(facts.DataFolder)}));
    // The check may ask where the game runs.
    PlatformFacts& provided = app.Provide(std::make_shared<PlatformFacts>(std::move(facts)));
    Preferences& preferences = app.Provide(
        std::make_shared<Preferences>(app.Provide(files), provided.DataFolder, std::move(check), provided.Version));
    provided.SessionCount = std::clamp<std::int64_t>(preferences.GetInt(countKey), 0, INT64_MAX - 1) + 1;
    // Counted with the first save: a start that ends before there has been play, for want of a display say, is none,
    // and leaves the saved files as they were.
    preferences.SetInt(countKey, provided.SessionCount);
}

void End() {
    App().Quit();
    App().Instance<Preferences>().Flush();
}

}  // namespace Engine::Session
