/*
 * Plans one job per .anim file under content/animations that hands on what project.Read returns
 * under the file's asset path.
 */
#include "content/cook/CookStep.h"

namespace Tools {
namespace {

std::vector<CookJob> Plan(const Project& project) {
    std::vector<CookJob> jobs;
    for (const std::string& file : project.Files("content/animations", ".anim")) {
        // Copies the file name, since the jobs outlive the loop.
        const auto copy = [&project, file] { return CookedFiles{{AssetPathOf(file, ".anim"), project.Read(file)}}; };
        jobs.push_back({.Name = file, .Inputs = {file}, .Run = copy});
    }
    return jobs;
}

const Registered<CookStep> step{{.Name = "animations", .Plan = Plan}};

}  // namespace
}  // namespace Tools
