/*
 * Plans one cooking job for each recipe file; the job synthesises every clip the file defines and
 * compresses it to an .ogg named after the clip.
 */
#include "content/cook/CookStep.h"
#include "content/sound/Compress.h"
#include "content/sound/RecipeFile.h"
#include "content/sound/Synthesiser.h"

namespace Tools {
namespace {

CookedFiles CookClips(const Project& project, const std::string& file) {
    CookedFiles files;
    for (const NamedRecipe& clip : ReadRecipes(project, file)) {
        files[fmt::format("sounds/{}.ogg", clip.Name)] = Compress(Synthesise(clip), clip.Recipe.Loop.has_value());
    }
    return files;
}

std::vector<CookJob> Plan(const Project& project) {
    std::vector<CookJob> jobs;
    for (const std::string& file : RecipeFiles(project)) {
        jobs.push_back({.Name = file,
                        .Inputs = {file, std::string(InstrumentFolder), "tools/content/sound",
                                   "src/engine/audio/VorbisEncode.cpp"},
                        .Run = [&project, file] { return CookClips(project, file); }});
    }
    return jobs;
}

const Registered<CookStep> step{{.Name = "sounds", .Plan = Plan}};

}  // namespace
}  // namespace Tools
