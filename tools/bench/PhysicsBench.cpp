/*
 * Times the engine's physics and navigation on a level plain of randomly placed objects. Each
 * benchmark builds its own Plain, which owns the Application, fills it through Scatter and then
 * measures either Plain::Step or NavMeshSurface::Build. Setup stays ahead of the timed loop,
 * including a first step or build where the loop is meant to show only the cost of later changes.
 * The random numbers start from a fixed seed, so repeated runs of one build meet the same layout.
 */
#include <benchmark/benchmark.h>

#include <random>

#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

// Shared by the ground, the scattering range and the navigation surface, so that all three cover
// the same square.
constexpr float Side = 200;

/// Level ground, 200 m each way, to scatter things on.
class Plain {
public:
    Plain() {
        const auto ground = SceneObject::Create("Ground")->AddComponent<BoxCollider>();
        // The box is 1 high and centred at -0.5, so its top face lies at y = 0.
        ground->SetCenter({0, -0.5f, 0});
        ground->SetSize({Side, 1, Side});
    }

    template <class T>
    std::vector<Ref<T>> Scatter(int count) {
        std::uniform_real_distribution<float> across{-Side / 2, Side / 2};
        std::vector<Ref<T>> scattered;
        for (int i = 0; i < count; ++i) {
            const auto object = SceneObject::Create("Thing");
            // Braces evaluate from left to right, so x is drawn before z and the layout is
            // repeatable.
            object->SetPosition({across(_random), 0.5f, across(_random)});
            object->SetEulerAngles({0, across(_random), 0});
            scattered.push_back(object->AddComponent<T>());
        }
        return scattered;
    }

    Ref<NavMeshSurface> AddSurface() {
        const auto surface = SceneObject::Create("Surface")->AddComponent<NavMeshSurface>();
        surface->SetSize({Side, 20, Side});
        return surface;
    }

    void Step() { _app.Step(); }

private:
    // Declared first and built before the constructor's body, which already creates the ground in
    // it.
    Application _app;
    std::mt19937 _random{1};
};

/// A body like the player's: one solid and seven triggers of growing reach.
Ref<RigidBody> AddWalker() {
    const auto object = SceneObject::Create("Walker");
    const auto body = object->AddComponent<RigidBody>();
    // Moved by MovePosition in the loop, not by forces.
    body->SetKinematic(true);
    object->AddComponent<CapsuleCollider>()->SetCenter(Vector3::Up);
    for (const float radius : {0.2f, 0.5f, 0.5f, 1.f, 1.5f, 2.f, 8.f}) {
        // A child of the walker, so the area travels with it.
        const auto area = SceneObject::Create("Area", object)->AddComponent<SphereCollider>();
        area->SetTrigger(true);
        area->SetRadius(radius);
    }
    return body;
}

/// A frame among 3,000 static colliders and 300 triggers, with a walker running and a block being dragged.
void PhysicsStep(benchmark::State& state) {
    Plain plain;
    plain.Scatter<BoxCollider>(1500);
    plain.Scatter<CapsuleCollider>(1500);
    for (const auto& trigger : plain.Scatter<SphereCollider>(300)) {
        trigger->SetTrigger(true);
        trigger->SetRadius(3);
    }
    const auto walker = AddWalker();
    const auto block = plain.Scatter<BoxCollider>(1)[0]->Owner().AddComponent<RigidBody>();
    block->SetDrag(3);
    // Takes in the new objects before timing starts.
    plain.Step();

    Vector3 stride = Vector3::Forward / 12;
    for (auto _ : state) {
        // A turn of 0.2 degrees closes a circle after 1,800 frames; at 1/12 a frame that is 150
        // around and about 48 across, well within the plain.
        stride = Quaternion::Euler({0, 0.2f, 0}) * stride;
        walker->MovePosition(walker->Owner().Position() + stride);
        block->AddForce((walker->Owner().Position() - block->Owner().Position()).WithY(0).Normalized() * 15);
        plain.Step();
    }
}
BENCHMARK(PhysicsStep)->Unit(benchmark::kMillisecond);

/// The CPU time is that of all threads together.
void NavigationBuild(benchmark::State& state) {
    Plain plain;
    plain.Scatter<NavMeshObstacle>(2000);
    const auto surface = plain.AddSurface();
    for (auto _ : state) surface->Build();
}
BENCHMARK(NavigationBuild)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

/// Each obstacle goes for the first time, so no tile can reuse polygons that it remembers.
void NavigationToggle(benchmark::State& state) {
    Plain plain;
    auto obstacles = plain.Scatter<NavMeshObstacle>(2000);
    plain.AddSurface()->Build();
    for (auto _ : state) {
        // Uses up one obstacle per iteration, so the fixed 200 iterations must not exceed the
        // 2,000 scattered.
        obstacles.back()->SetEnabled(false);
        obstacles.pop_back();
        plain.Step();
    }
}
BENCHMARK(NavigationToggle)->Unit(benchmark::kMillisecond)->Iterations(200);

void NavigationToggleAll(benchmark::State& state) {
    Plain plain;
    const auto obstacles = plain.Scatter<NavMeshObstacle>(2000);
    plain.AddSurface()->Build();
    for (auto _ : state) {
        // Iterations alternate between all off and all on; 40 of them weigh both equally.
        for (const auto& obstacle : obstacles) obstacle->SetEnabled(!obstacle->Enabled());
        plain.Step();
    }
}
BENCHMARK(NavigationToggleAll)->Unit(benchmark::kMillisecond)->Iterations(40);

}  // namespace
}  // namespace Engine
