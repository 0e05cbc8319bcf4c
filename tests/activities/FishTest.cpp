#include <gmock/gmock.h>

#include "activities/fishing/FishBehaviour.h"
#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"

namespace Borea {
namespace {

TEST(Fish, SwimsEachLegOfItsLoopInItsLengthOverItsSpeedEasedAndFacingWhereItGoes) {
    constexpr double Frame = 0.01;
    Engine::Application app;
    const Ref<SceneObject> object = SceneObject::Create("Fish");
    const Ref<FishBehaviour> fish = object->AddComponent<FishBehaviour>();
    const Vector3 spawn{10, 0, 5};
    const std::vector<Vector3> loop{{3, 0, 0}, {3, 0, 4}, {0, 0, 0}};
    object->SetPosition(spawn);
    fish->Initialize(spawn, loop);

    // Where it is after each frame, until it has been round the loop once.
    std::vector<Vector3> path;
    std::vector<double> arrivals;
    while (arrivals.size() < loop.size() && path.size() < 100'000) {
        app.Step(Frame);
        path.push_back(object->Position());
        const Vector3 target = spawn + loop[arrivals.size()];
        if (Distance(path.back(), target) > 1e-5f) continue;
        arrivals.push_back(static_cast<double>(path.size()) * Frame);
        const Vector3 came = target - (arrivals.size() == 1 ? spawn : spawn + loop[arrivals.size() - 2]);
        EXPECT_LT(Distance(object->Forward(), came.Normalized()), 1e-3f) << "leg " << arrivals.size();
    }
    ASSERT_EQ(arrivals.size(), loop.size());

    // The first leg is 3 m long and tells its speed; each later one starts on the frame the one before ends. The ease
    // ends flat, so arriving is seen a frame or two early.
    // A fish swims at 0.2 to 0.3 m a second.
    const double speed = 3 / arrivals[0];
    EXPECT_GE(speed, 0.2 - 0.001);
    EXPECT_LE(speed, 0.3 + 0.001);
    EXPECT_NEAR(arrivals[1] - arrivals[0], 4 / speed, 5 * Frame);
    EXPECT_NEAR(arrivals[2] - arrivals[1], 5 / speed, 5 * Frame);

    // A quarter of the way through its time it has covered an eighth of the way, as the ease has it.
    const auto quarter = static_cast<std::size_t>(arrivals[0] / 4 / Frame) - 1;
    EXPECT_NEAR(path[quarter].X - spawn.X, 3 * Engine::Eased(Engine::Ease::InOutQuad, 0.25f), 0.01f);
    EXPECT_NEAR(path[quarter].Z, spawn.Z, 1e-4f);
}

}  // namespace
}  // namespace Borea
