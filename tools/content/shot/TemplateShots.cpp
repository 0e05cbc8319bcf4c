/*
 * Draws templates. The project is cooked first, because the stage loads cooked assets, and then
 * each template gets a stage of its own, so nothing carries over from the one before. Moments form
 * the outer loop and yaws the inner one, as a running stage can only go forward in time.
 */
#include <fmt/format.h>

#include "content/cook/Cook.h"
#include "content/shot/Stage.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Tools {
namespace {

void TakeTemplate(const ShotRequest& request, const std::string& path, std::vector<Shot>& shots) {
    std::vector<float> moments = request.Numbers("--seconds");
    if (moments.empty()) moments = {0};
    const std::vector<float> given = request.Numbers("--yaw");
    std::vector<std::optional<float>> yaws(given.begin(), given.end());
    // One empty yaw, not 0, makes the loop run once and lets Photograph keep the template's own
    // camera.
    if (yaws.empty()) yaws.emplace_back();

    Stage stage(request);
    // An effect that waits to be played would make an empty picture.
    const auto effect = stage.Show(path)->GetComponent<Engine::ParticleSystem>();
    if (effect && !effect->IsPlaying()) effect->Play();
    for (const float seconds : moments) {
        stage.RunUntil(seconds);
        const std::string label = moments.size() > 1 ? fmt::format("{} {}s", path, seconds) : path;
        for (const std::optional<float> yaw : yaws) shots.push_back({label, stage.Photograph(yaw)});
    }
    // Read after the last picture, so the figures describe that frame and not a sum over all of
    // them.
    const Engine::FrameStatistics& statistics = Engine::App().Instance<Engine::FrameRenderer>().Statistics();
    fmt::print("{}: {} draw calls, {} triangles\n", path, statistics.DrawCalls, statistics.Triangles);
}

std::vector<Shot> TakeTemplates(const ShotRequest& request) {
    Cook(request.Project, {}).Run(Registered<CookStep>::All());
    std::vector<Shot> shots;
    for (const std::string& path : request.TemplatePaths()) TakeTemplate(request, path, shots);
    return shots;
}

const Registered<ShotSubject> templates{{.Name = "template", .Take = TakeTemplates}};

}  // namespace
}  // namespace Tools
