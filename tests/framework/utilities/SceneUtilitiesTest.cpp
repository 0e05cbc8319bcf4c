/*
 * Checks tween and scene-tree helpers with frames of a fixed length. A test starts an animation,
 * runs a counted number of frames and compares the state, so the expected values follow from frame
 * arithmetic. The application and the object are fresh for each test that uses the fixture.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/utilities/Animations.h"
#include "framework/utilities/AsyncExtensions.h"
#include "framework/utilities/RectUtility.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "framework/utilities/SceneObjects.h"
#include "framework/utilities/TransformExtensions.h"
#include "framework/utilities/TweenExtensions.h"

namespace Tarnis {
namespace {

using namespace Engine;
using testing::ElementsAre;

class SceneUtilities : public testing::Test {
protected:
    void Run(int frames) {
        // Eight frames make a second; 0.125 is exact in binary, so tweens of 0.25 or 0.5 end right
        // on a frame.
        for (int frame = 0; frame < frames; ++frame) _app.Step(0.125);
    }

    Application _app;
    Ref<SceneObject> _object = SceneObject::Create("Object");
};

TEST_F(SceneUtilities, ATweensTaskEndsAsTheTweenDoes) {
    EXPECT_EQ(AsTask(Tweens::Wait(nullptr, 0)).Status(), TaskStatus::Succeeded);

    const CancellationSource source;
    const Task<> completed = AsTask(Tweens::Wait(nullptr, 0.25f));
    const Task<> killed = AsTask(Tweens::Wait(_object, 0.25f));
    const Task<> cancelled = AsTask(Tweens::Wait(nullptr, 0.25f), source.Token());
    Tweens::Kill(_object);
    EXPECT_EQ(killed.Status(), TaskStatus::Cancelled);
    Run(1);
    source.Cancel();
    // The cancellation is noticed on the next frame, which is also the one the tween would have
    // ended on; it wins over success.
    EXPECT_FALSE(cancelled.IsCompleted());
    Run(1);
    EXPECT_EQ(cancelled.Status(), TaskStatus::Cancelled);
    EXPECT_EQ(completed.Status(), TaskStatus::Succeeded);
}

TEST_F(SceneUtilities, ARecountNeverPassesItsTarget) {
    std::vector<int> counts;
    Run(1);
    RecountFrameBased(5, 5, [&](int count) { counts.push_back(count); }, 1).Forget();
    RecountFrameBased(100, 0, [&](int count) { counts.push_back(count); }, 0.3).Forget();
    Run(5);
    // The first call has nothing to count and reports 5 once. The second loses 100 * 0.125 / 0.3,
    // about 41.7, a frame: 100, then 58.3 rounded up to 59, 16.7 up to 17, then -25 held at 0.
    EXPECT_THAT(counts, ElementsAre(5, 100, 59, 17, 0, 0));
}

TEST_F(SceneUtilities, BouncesRunOnRealTimeAndEndInTheirState) {
    // With scaled time standing still, only real time can finish a bounce; hiding takes two
    // frames.
    _app.SetTimeScale(0);
    const Task<> hide = HideBounceAsync(_object);
    Run(1);
    EXPECT_TRUE(_object->ActiveSelf());
    Run(1);
    EXPECT_FALSE(_object->ActiveSelf());
    EXPECT_TRUE(hide.IsCompleted() && HideBounceAsync(_object).IsCompleted());

    const CancellationSource source;
    source.Cancel();
    ShowBounceAsync(_object, source.Token()).Forget();
    EXPECT_FALSE(_object->ActiveSelf());

    const Task<> show = ShowBounceAsync(_object, 1);
    EXPECT_TRUE(_object->ActiveSelf());
    // Destroying the object in mid-animation must still end the task, or its awaiter would wait
    // for ever.
    _object->Destroy();
    Run(2);
    EXPECT_EQ(show.Status(), TaskStatus::Succeeded);
}

TEST_F(SceneUtilities, ThePulseEndsWhenTheObjectIsDisabled) {
    LoopBounce(_object);
    Run(24);
    EXPECT_FLOAT_EQ(_object->LocalScale().X, 1.1f);
    _object->SetActive(false);
    EXPECT_FALSE(Tweens::IsTweening(_object));
}

TEST_F(SceneUtilities, AnAuthoredAnimationPlaysReversedAlongItsCurve) {
    const Json json = ParseJson(R"({"duration": 0.5, "delay": 0.25, "curve": "InQuad", "endValue": [8, 0, 0]})");
    bool completed = false;
    const auto place = [this](Vector3 position) { _object->SetPosition(position); };
    FieldValue(json).As<VectorAnimation>().Play(place, _object, [&] { completed = true; }, true);
    Run(4);
    // Four frames are 0.5 s, less the delay of 0.25 s: half of the duration. InQuad gives 0.5 *
    // 0.5 = 0.25, and reversed from 8 that leaves 8 * 0.75 = 6.
    EXPECT_EQ(_object->Position().X, 6);
    Run(2);
    EXPECT_TRUE(completed);
}

TEST_F(SceneUtilities, AFollowerArrivesWhereItsTargetHasGone) {
    const auto target = SceneObject::Create("Target");
    FollowForwardMove(_object, target, Vector3::Up, 0.5f);
    Run(2);
    // The target moves halfway through the 0.5 s. The follower ends at the new place plus the
    // offset (0, 1, 0) and one unit along z.
    target->SetPosition({5, 0, 0});
    Run(2);
    EXPECT_EQ(_object->Position(), (Vector3{5, 1, 1}));
}

TEST_F(SceneUtilities, WalksAndClearsTrees) {
    const auto first = SceneObject::Create("First", _object);
    const auto grandchild = SceneObject::Create("Grandchild", first, false);
    const auto second = SceneObject::Create("Second", _object);
    first->SetPosition({6, 0, 0});
    // Breadth first and without the root: both children come before the grandchild.
    EXPECT_EQ(SceneObjects::Flatten(_object), (SceneObjects::Objects{first, second, grandchild}));
    EXPECT_EQ(Center(_object), (Vector3{3, 0, 0}));
    EXPECT_EQ(Clear(_object, false)->ChildCount(), 2);
    EXPECT_EQ(Clear(_object, true)->ChildCount(), 0);
}

TEST(RectUtility, TouchingRectanglesIntersect) {
    Rect overlap;
    // The edges meet at x = 1, which counts as an overlap of width 0. Without an intersection the
    // output is reset, not left at the previous result.
    EXPECT_TRUE(RectUtility::TryGetIntersection({0, 0, 1, 1}, {1, 0, 1, 1}, overlap));
    EXPECT_EQ(overlap, (Rect{1, 0, 0, 1}));
    EXPECT_FALSE(RectUtility::TryGetIntersection({0, 0, 1, 1}, {0, 2, 1, 1}, overlap));
    EXPECT_EQ(overlap, Rect{});
}

}  // namespace
}  // namespace Tarnis
