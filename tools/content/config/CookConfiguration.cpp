/*
 * Cooks the merged configuration into a single asset through one job, which is planned in every
 * cook and merges the files only when it runs.
 */
#include <nlohmann/json.hpp>

#include "content/config/Configuration.h"
#include "content/cook/CookStep.h"

namespace Tools {
namespace {

CookedFiles CookConfiguration(const Project& project) {
    Problems problems;
    const Configuration configuration{project, problems};
    // Stops before the document is dumped, so a clash never yields a file with just the first
    // value.
    problems.ThrowIfAny();
    return {{"settings/params-fallback.json", configuration.Document().dump()}};
}

std::vector<CookJob> Plan(const Project& project) {
    const std::string folder{Configuration::Folder};
    return {{.Name = folder, .Inputs = {folder, "tools/content/config"}, .Run = [&project] {
                 return CookConfiguration(project);
             }}};
}

const Registered<CookStep> step{{.Name = "configuration", .Plan = Plan}};

}  // namespace
}  // namespace Tools
