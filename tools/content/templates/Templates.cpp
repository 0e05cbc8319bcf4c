/*
 * Instantiates each template that the library lists, inactive, and keeps it beside its file name;
 * each is attempted on its own, so the faults are reported per file.
 */
#include "content/templates/Templates.h"

#include "app/GameComponents.h"
#include "engine/scene/Assets.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "engine/scene/templates/TemplateLibrary.h"

namespace Tools {

using namespace Engine;

Templates::Templates(const Project& project, Problems& problems)
    : _app(std::make_shared<FolderAssets>(project.Assets)) {
    // The registry must know the game's components before the loop builds templates from them.
    Borea::RegisterGameComponents(_app.Instance<ComponentRegistry>());
    for (const std::string& path : _app.Instance<TemplateLibrary>().Paths()) {
        const std::string file = "content/" + TemplateLibrary::FileOf(path);
        problems.Attempt(file, [&] { _instances.push_back({file, Template::Load(path).InstantiateInactive()}); });
    }
}

}  // namespace Tools
