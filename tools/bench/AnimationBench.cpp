#include <benchmark/benchmark.h>

#include "engine/EngineComponents.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Assets.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "engine/scene/templates/Template.h"
#include "engine/tween/Tweens.h"

namespace {

using namespace Engine;

/// A frame of fifty figures between a walk and a run, that far in front of the camera.
void AnimationCrowd(benchmark::State& state, float depth) {
    Application app{std::make_shared<FolderAssets>(Files::AssetFolder())};
    RegisterEngineComponents(app.Instance<ComponentRegistry>());
    SceneObject::Create("Camera")->AddComponent<Camera>()->Owner().SetPosition({0, 0, -depth});
    for (int i = 0; i < 50; ++i) Template::Load("Figures/Player").Instantiate<Animator>()->SetFloat("Speed", 2);
    for (auto _ : state) app.Step();
}
BENCHMARK_CAPTURE(AnimationCrowd, InSight, 20)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(AnimationCrowd, OutOfSight, -20)->Unit(benchmark::kMicrosecond);

/// A frame of a thousand pulsing objects.
void AnimationTweens(benchmark::State& state) {
    Application app;
    for (int i = 0; i < 1000; ++i)
        Tweens::Scale(SceneObject::Create("Object"), 2, 1).SetLoops(EndlessLoops, LoopType::Yoyo);
    for (auto _ : state) app.Step();
}
BENCHMARK(AnimationTweens)->Unit(benchmark::kMicrosecond);

}  // namespace
