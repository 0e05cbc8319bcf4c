#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "content/cook/CookStep.h"
#include "content/models/Recipes.h"
#include "engine/render/Mesh.h"

namespace Tools {
namespace {

/// The palette's colours, for templates to name.
CookedFiles CookPalette(const Project& project) {
    const auto book = Recipes::Read(project);
    Base::Json colors = Base::Json::object();
    for (const auto& [name, value] : book->Palette().Values()) {
        if (value.Kind != Engine::RecipeValue::Kinds::Color) continue;
        std::string text = "#";
        for (const float channel : value.Numbers) text += fmt::format("{:02x}", Engine::ToByte(channel));
        colors[name] = text;
    }
    return {{"palette.json", colors.dump()}};
}

// Recipes are far smaller than their meshes and take parameters from templates, so the game builds them itself.
std::vector<CookJob> Plan(const Project& project) {
    std::vector<CookJob> jobs;
    for (const std::string& file : project.Files(Recipes::Folder, Recipes::Extension)) {
        const auto copy = [&project, file] {
            return CookedFiles{{AssetPathOf(file, Recipes::Extension), project.Read(file)}};
        };
        jobs.push_back({.Name = file, .Inputs = {file}, .Run = copy});
    }
    jobs.push_back({.Name = "palette", .Inputs = {std::string(Recipes::Folder)}, .Run = [&project] {
                        return CookPalette(project);
                    }});
    return jobs;
}

const Registered<CookStep> step{{.Name = "models", .Plan = Plan}};

}  // namespace
}  // namespace Tools
