/*
 * Plans one job for each JSON file, so that a changed file recooks alone.
 */
#include "content/cook/CopyJson.h"

#include <nlohmann/json.hpp>

namespace Tools {

std::vector<CookJob> CopyJson(const Project& project, std::string_view folder) {
    std::vector<CookJob> jobs;
    for (const std::string& file : project.Files(folder, ".json")) {
        // The job runs after this loop has ended, so it holds its own copy of the path.
        const auto copy = [&project, file] {
            return CookedFiles{{AssetPathOf(file, ".json"), project.ReadJson(file).dump()}};
        };
        jobs.push_back({.Name = file, .Inputs = {file}, .Run = copy});
    }
    return jobs;
}

}  // namespace Tools
