/*
 * Photographs the screens a shot request names, once per language. The content is cooked first.
 * Then each template gets a stage of its own, which shows it over a backdrop and runs for the
 * settling time. The same stage stays up while the languages change, so the pictures of one
 * template come from one run. Text faults met on the way are printed and do not stop the shots.
 */
#include <fmt/format.h>

#include "base/Text.h"
#include "content/cook/Cook.h"
#include "content/shot/Stage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/text/FixedTexts.h"
#include "inspection/TextFaults.h"

namespace Tools {
namespace {

using namespace Engine;

constexpr std::string_view Backdrop = "Showcase/Clearing";
/// Long enough for things to have popped in.
constexpr float SettlingSeconds = 0.4f;

void ShowScreen(Stage& stage, const std::string& path) {
    stage.Show(Backdrop);
    const Ref<SceneObject> screen = stage.Show(path);
    // A screen that brings its own canvas, or has no RectTransform, stays as it is; the others are
    // put below a new canvas.
    if (screen->GetComponent<Canvas>() || !screen->GetComponent<RectTransform>()) return;
    const Ref<SceneObject> canvas = SceneObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    screen->SetParent(canvas, Keep::LocalPose);
}

void TakeScreen(const ShotRequest& request, const std::string& path, std::vector<Shot>& shots) {
    Stage stage(request);
    ShowScreen(stage, path);
    stage.RunUntil(request.Number("--seconds", SettlingSeconds));
    // "en,de" gives two pictures of the path, named with "en" and "de".
    for (const std::string& language : Split(request.Arguments.Value("--language", "en"), ',')) {
        App().Instance<FixedTexts>().UseLanguage(language);
        for (const std::string& fault : FindTextFaults()) fmt::print("{}: {}\n", language, fault);
        shots.push_back({fmt::format("{} {}", path, language), stage.Photograph(std::nullopt)});
    }
}

std::vector<Shot> TakeScreens(const ShotRequest& request) {
    Cook(request.Project, {}).Run(Registered<CookStep>::All());
    std::vector<Shot> shots;
    for (const std::string& path : request.TemplatePaths()) TakeScreen(request, path, shots);
    return shots;
}

const Registered<ShotSubject> screens{{.Name = "screen", .Take = TakeScreens}};

}  // namespace
}  // namespace Tools
