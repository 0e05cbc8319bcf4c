/*
 * Cooks the comic pictures listed in content/comic.json into sprites. Plan makes one job per
 * entry, and each job runs CookPicture, which shows the entry's template on a Stage, lets it play
 * up to the exposure time, photographs it and passes the photograph through Illustrate. The result
 * is a PNG and a small JSON file beside it under sprites/comic.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "content/cook/CookStep.h"
#include "content/presentation/Illustration.h"
#include "content/shot/Stage.h"

namespace Tools {
namespace {

constexpr char PicturesFile[] = "content/comic.json";
/// The moment of its animations and effects at which a picture is taken.
constexpr float ExposureSeconds = 1;

CookedFiles CookPicture(const Project& project, const std::string& name, Engine::PixelSize size) {
    // The size travels as the text of a command option, so 640 by 480 becomes "640x480".
    const Arguments arguments{.Options = {{"--size", fmt::format("{}x{}", size.Width, size.Height)}}};
    const ShotRequest request{project, arguments, {}};
    Stage stage(request);
    stage.Show("Comic/" + name);
    stage.RunUntil(ExposureSeconds);
    const std::string path = "sprites/comic/" + name;
    return {{path + ".png", Illustrate(stage.Photograph({})).EncodePng()},
            {path + ".json", R"({"pixelsPerUnit":1,"border":[0,0,0,0]})"}};
}

std::vector<CookJob> Plan(const Project& project) {
    // A project without the list has no comic, which is no error: it simply plans no jobs.
    if (!std::filesystem::exists(project.Root / PicturesFile)) return {};
    std::vector<CookJob> jobs;
    const Base::Json pictures = project.ReadJson(PicturesFile);
    for (const auto& [name, sides] : pictures.items()) {
        const std::string file = fmt::format("content/templates/Comic/{}.json", name);
        const Engine::PixelSize size{sides.at(0).get<int>(), sides.at(1).get<int>()};
        // The inputs include the code folders that draw and print the picture, not just its
        // content. The job runs after Plan has returned, so it copies the name and size, while the
        // project is held by reference and must outlive it.
        jobs.push_back(
            {.Name = file,
             .Inputs = {file, PicturesFile, "content/templates/Story", "content/templates/Fx", "content/models",
                        "content/animations", "tools/content/presentation", "src/engine/render"},
             .Run = [&project, name, size] { return CookPicture(project, name, size); },
             .OnMainThread = true});
    }
    return jobs;
}

// The pictures are staged from the cooked templates and models.
const Registered<CookStep> step{{.Name = "comic", .Stage = 1, .Plan = Plan}};

}  // namespace
}  // namespace Tools
