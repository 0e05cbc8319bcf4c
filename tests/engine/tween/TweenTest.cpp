/*
 * Steps an application by hand in frames of 0.125 s and compares what tweens have done to a scene
 * object with values worked out beforehand. A test starts tweens, lets time pass through Run and
 * then reads position, scale or rotation. Callbacks append words to one shared list, so its
 * contents show both which events came and in what order. Times and distances are mostly fractions
 * that binary floats hold exactly, which allows many checks without a tolerance.
 */
#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tweens.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test {
protected:
    /// In frames of an eighth of a second.
    void Run(double seconds) {
        for (int frame = 0; frame < RoundToInt(seconds * 8); ++frame) _app.Step(0.125);
    }
    Tween::Callback Note(std::string what) {
        return [this, what] { _notes.push_back(what); };
    }
    // Linear, so that the position follows from the time alone: towards 4 in one second, X is 2
    // after half of it.
    Tween MoveX(float end, float duration) {
        return Tweens::LocalMove(_object, Axis::X, end, duration).SetEase(Ease::Linear);
    }
    float X() const { return _object->LocalPosition().X; }

    Application _app;
    Ref<SceneObject> _object = SceneObject::Create("Object");
    std::vector<std::string> _notes;
};

TEST(Ease, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : EnumValues<Ease>()) {
        for (int step = 0; step < 1000; ++step) {
            ASSERT_NEAR(Eased(ease, step / 1000.f), Eased(ease, (step + 1) / 1000.f), 0.05f) << NameOf(ease);
        }
    }
    EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
    EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1f, 0.001f);
}

TEST(AnimationCurve, PassesThroughItsKeysWithoutOvershooting) {
    // A steep climb to 0.9 followed by a slow one to 1 would tempt a smooth curve above its
    // highest key.
    const AnimationCurve curve({{0, 0, {}}, {0.1f, 0.9f, {}}, {0.9f, 1, {}}, {1, 0, Ease::Linear}});
    for (int step = 0; step <= 100; ++step) ASSERT_LE(curve.Evaluate(step / 100.f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
    EXPECT_NEAR(curve.Evaluate(0.95f), 0.5f, 1e-5);
    EXPECT_EQ(curve.Evaluate(7), 0);
}

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndEndsExactly) {
    // OnPlay moves the object to 4.3 once the delay is over, and the tween starts from there.
    // Halfway, the default ease has covered 0.75 of the way to 0.3, so X is 4.3 - 4 * 0.75 = 1.3.
    // Y keeps its 7, and switching the object off does not stop the tween.
    const Tween tween = Tweens::LocalMove(_object, Axis::X, 0.3f, 1).SetDelay(0.5f).OnPlay([this] {
        _object->SetLocalPosition({4.3f, 7, 0});
    });
    tween.OnComplete(Note("complete")).OnKill(Note("kill"));
    _object->SetActive(false);
    Run(1);
    EXPECT_NEAR(X(), 1.3f, 1e-5);
    Run(0.5);
    EXPECT_EQ(_object->LocalPosition(), (Vector3{0.3f, 7, 0}));
    EXPECT_THAT(_notes, ElementsAre("complete", "kill"));
    EXPECT_FALSE(tween.SetDelay(1).Play().IsActive());
}

TEST_F(TweenTest, BothEndsCanBeSet) {
    const Tween tween = Tweens::Scale(_object, 1, 1).SetEase(Ease::Linear).From(0.5f);
    EXPECT_EQ(_object->LocalScale(), Vector3::One * 0.5f);
    Run(0.25);
    // The time already run is kept: half a second in, the scale is 0.5 + (4.5 - 0.5) * 0.5 = 2.5.
    tween.ChangeEndValue(4.5f);
    Run(0.25);
    EXPECT_EQ(_object->LocalScale(), Vector3::One * 2.5f);
}

TEST_F(TweenTest, Loops) {
    const struct {
        LoopType Type;
        float Midway, End;
    } cases[]{{LoopType::Restart, 1, 4}, {LoopType::Yoyo, 3, 0}, {LoopType::Incremental, 5, 8}};
    // After 1.25 s the second lap is a quarter done: again from 0 to 4 gives 1, back from 4 to 0
    // gives 3, on from 4 to 8 gives 5. The further two seconds run past the end, so no tween is
    // left over for the next case.
    for (const auto& [type, midway, end] : cases) {
        _object->SetLocalPosition({});
        MoveX(4, 1).SetLoops(2, type);
        Run(1.25);
        EXPECT_EQ(X(), midway);
        Run(2);
        EXPECT_EQ(X(), end);
    }
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTheGameStandsAndPausedOnesWait) {
    _app.SetTimeScale(0);
    Tweens::Wait(nullptr, 0.25f).OnComplete(Note("scaled"));
    Tweens::Wait(nullptr, 0).OnComplete(Note("instant"));
    const Tween paused =
        Tweens::Wait(nullptr, 0.25f).SetUnscaled().Pause().OnPlay(Note("play")).OnComplete(Note("unscaled"));
    Run(1);
    EXPECT_THAT(_notes, ElementsAre("instant"));
    paused.Play();
    Run(0.25);
    EXPECT_THAT(_notes, ElementsAre("instant", "play", "unscaled"));
}

TEST_F(TweenTest, IsEndedByTargetIdOrLink) {
    const Ref<SceneObject> other = SceneObject::Create("Other");
    MoveX(4, 1).SetId(other).OnComplete(Note("skipped")).OnKill(Note("by id"));
    // Completing jumps to the end value at once; Skip drops OnComplete, but OnKill still runs.
    Tweens::Complete(other, TweenCallbacks::Skip);
    EXPECT_EQ(X(), 4);
    MoveX(0, 1).OnKill(Note("by target"));
    Tweens::Kill(_object);
    MoveX(0, 1).SetLink(other).OnKill(Note("by link"));
    other->DestroyImmediate();
    Run(1);
    EXPECT_EQ(X(), 4);
    EXPECT_THAT(_notes, ElementsAre("by id", "by target", "by link"));
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    Tween later;
    Tweens::Wait(_object, 0.125f).OnComplete([&] {
        Tweens::Kill(_object);
        // Starting a hundred tweens here makes the set of tweens grow during its own update. X is
        // still 0 after that frame: the killed tween would have moved it to -1, a new one to 1.
        for (int i = 0; i < 100; ++i) MoveX(8, 1);
    });
    later = MoveX(-8, 1).OnKill(Note("killed"));
    Run(0.125);
    EXPECT_EQ(X(), 0);
    EXPECT_THAT(_notes, ElementsAre("killed"));
    Run(1);
    EXPECT_EQ(X(), 8);
}

TEST_F(TweenTest, ASequenceKeepsItsOrderHoweverLongTheFrame) {
    // The delayed scale joins at 0 and lasts until 1.5, the interval ends at 2, and the relative
    // move brings the length to 3 and X to 4 - 1 = 3.
    const Sequence sequence = Tweens::NewSequence()
                                  .Append(MoveX(4, 1).OnComplete(Note("there")))
                                  .Join(Tweens::Scale(_object, 2, 0.5f).SetDelay(1))
                                  .AppendInterval(0.5f)
                                  .AppendCallback(Note("turn"))
                                  .Append(MoveX(-1, 1).SetRelative())
                                  .InsertCallback(0.25f, Note("early"));
    EXPECT_EQ(sequence.Duration(), 3);
    Run(0.5);
    EXPECT_EQ(X(), 2);
    sequence.OnComplete(Note("end")).Complete();
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(_object->LocalScale().Y, 2);
    EXPECT_THAT(_notes, ElementsAre("early", "there", "turn", "end"));
}

TEST_F(TweenTest, ALoopingSequenceStartsOverFromItsFirstValues) {
    // One lap takes two seconds, so 2.5 s is halfway through the first move of the second lap. Had
    // that move read its start anew, from 8, X would be 6.
    Tweens::NewSequence().AppendCallback(Note("lap")).Append(MoveX(4, 1)).Append(MoveX(8, 1)).SetLoops(EndlessLoops);
    Run(2.5);
    EXPECT_EQ(X(), 2);
    EXPECT_THAT(_notes, ElementsAre("lap", "lap"));
}

TEST_F(TweenTest, ASequenceLivesAsLongAsOneOfItsTargets) {
    const Ref<SceneObject> other = SceneObject::Create("Other");
    const Tween sequence =
        Tweens::NewSequence().Join(Tweens::Scale(other, 0, 1)).Join(MoveX(8, 1)).OnComplete(Note("end"));
    other->Destroy();
    Run(0.5);
    EXPECT_EQ(X(), 4);
    _object->Destroy();
    Run(1);
    // With its last target gone the sequence is dropped, not completed, so "end" is not noted.
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_THAT(_notes, ElementsAre());
}

TEST_F(TweenTest, RotationModesTakeDifferentWays) {
    const std::pair<RotateMode, float> cases[]{
        {RotateMode::Shortest, 330}, {RotateMode::Beyond360, 150}, {RotateMode::Additive, 160}};
    // From 20 to 280 the short way is -100, halfway at -30 or 330; the long way is +260, halfway
    // at 150; adding 280 is halfway at 160.
    for (const auto& [mode, halfway] : cases) {
        _object->SetEulerAngles({0, 20, 0});
        const Tween tween = Tweens::Rotate(_object, {0, 280, 0}, 1, mode).SetEase(Ease::Linear);
        Run(0.5);
        EXPECT_NEAR(_object->EulerAngles().Y, halfway, 0.01f);
        tween.Kill();
    }
    Tweens::LookAtLevel(_object, {5, 9, 0}, 1).Complete();
    EXPECT_LT(Distance(_object->Forward(), Vector3::Right), 1e-4);
}

TEST_F(TweenTest, JumpsArcAndPunchesComeBack) {
    Tweens::Jump(_object, {4, 2, 0}, 3, 1, 1);
    Tweens::PunchScale(_object, Vector3::One, 1, 4);
    Tweens::ShakeRotation(_object, {0, 10, 0}, 1, 4, 2);
    Run(0.125);
    EXPECT_GT(_object->LocalScale().X, 1.5f);
    EXPECT_GT(Angle(_object->Rotation(), Quaternion::Identity), 5);
    Run(0.375);
    // Halfway, the arc adds its full height of 3 to half of the rise: 1 + 3 = 4.
    EXPECT_EQ(_object->Position(), (Vector3{2, 4, 0}));
    Run(0.5);
    EXPECT_EQ(_object->LocalToWorld(), Matrix4::Compose({4, 2, 0}, {}, Vector3::One));
}

}  // namespace
}  // namespace Engine
