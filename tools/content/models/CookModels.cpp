#include "content/cook/CookStep.h"
#include "content/models/Recipes.h"

namespace Tools {
namespace {

// Recipes are far smaller than their meshes and take parameters from templates, so the game builds them itself.
std::vector<CookJob> Plan(const Project& project) {
    std::vector<CookJob> jobs;
    for (const std::string& file : project.Files(Recipes::Folder, Recipes::Extension)) {
        const auto copy = [&project, file] {
            return CookedFiles{{AssetPathOf(file, Recipes::Extension), project.Read(file)}};
        };
        jobs.push_back({.Name = file, .Inputs = {file}, .Run = copy});
    }
    return jobs;
}

const Registered<CookStep> step{{.Name = "models", .Plan = Plan}};

}  // namespace
}  // namespace Tools
