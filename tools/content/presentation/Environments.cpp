/*
 * Copies the environment files into the cooked content and checks that they can be loaded. The
 * check loads the settings of each locality but None by name, then each style file found in the
 * styles folder. The loaded settings are thrown away, since only a failure to load matters here.
 */
#include "base/Enum.h"
#include "content/check/Rule.h"
#include "content/cook/CopyJson.h"
#include "content/templates/Templates.h"
#include "model/common/Kinds.h"
#include "presentation/environment/EnvironmentSettings.h"
#include "presentation/environment/VersionStyleSettings.h"

namespace Tools {
namespace {

using namespace Borea;

constexpr std::string_view Folder = "content/environments";

void CheckEnvironments(Check& check) {
    // They are read through the application that the templates run in.
    check.Load<Templates>();
    for (const LocalityType locality : EnumValues<LocalityType>()) {
        if (locality != LocalityType::None) check.Attempt(Folder, [&] { EnvironmentSettings::Load(NameOf(locality)); });
    }
    for (const std::string& file : check.Project().Files(std::string(Folder) + "/styles", ".json")) {
        // Styles are loaded by bare name, so "styles/winter.json" is asked for as "winter".
        check.Attempt(file, [&] { VersionStyleSettings::Load(std::filesystem::path(file).stem().string()); });
    }
}

const Registered<CookStep> step{{
    .Name = "environments",
    .Plan = [](const Project& project) { return CopyJson(project, Folder); },
}};

const Registered<Rule> rule{{.Name = "environments", .Run = CheckEnvironments}};

}  // namespace
}  // namespace Tools
