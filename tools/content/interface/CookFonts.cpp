/*
 * Plans one cook job for each installed font file, which writes what it reads under "fonts" by the
 * same file name.
 */
#include "content/cook/CookStep.h"
#include "engine/platform/Files.h"
#include "engine/ui/text/FontLibrary.h"

namespace Tools {
namespace {

std::vector<CookJob> Plan(const Project&) {
    std::vector<CookJob> jobs;
    for (const std::filesystem::path& file : Engine::FontLibrary::InstalledFiles()) {
        // Captured by value, since the job runs after this loop has ended.
        const auto copy = [file] { return CookedFiles{{"fonts" / file.filename(), Engine::Files::Read(file)}}; };
        jobs.push_back({.Name = file.filename(), .Inputs = {file}, .Run = copy});
    }
    return jobs;
}

const Registered<CookStep> step{{.Name = "fonts", .Plan = Plan}};

}  // namespace
}  // namespace Tools
