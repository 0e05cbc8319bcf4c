/*
 * Checks the animator from its text definitions to the positions, states and events that come out
 * frame by frame. Most tests spawn two arms with one definition, set parameters, run a known
 * number of frames and compare with values worked out by hand. Parameters are read when the
 * animator next advances, so a test has to call Run or Advance between setting one and looking at
 * its effect. Further tests cover culling by the camera, animators at rest and the messages for
 * faulty content.
 */
#include "engine/animation/Animator.h"

#include "AnimationFixture.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorRunner.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class AnimatorTest : public AnimationFixture {
protected:
    /// Plays "T/Main" on two arms that rest at x = 10 and x = -10.
    void Animate(std::string animations) {
        // The Ear sits beside the Animator because Heard() reads it from the top object.
        Spawn(std::move(animations), R"({"Ear": {}, "Animator": {"controller": "T/Main"}, "children": [
            {"name": "ArmR", "position": [10, 0, 0], "scale": 2}, {"name": "ArmL", "position": [-10, 0, 0]}]})");
        _animator = _top->GetComponent<Animator>();
    }

    Ref<Animator> _animator;
};

TEST_F(AnimatorTest, TracksAddUpOverTheRestPoseAndMirror) {
    // Both arms swing out and back in 2 seconds, as a loop returns to its first key: 4 is reached
    // at 1 second. At 0.25 ArmR has moved 1, on top of the 1 from the pose. ArmL runs half a clip
    // ahead, at 1.25, where the value is 3, and mirroring makes it -3. Scale multiplies the rest
    // scale, 2 * 1.5 = 3. The question mark lets a node be absent, as Tail is here.
    Animate(R"(
pose Wide
  ArmR x=1 scale=1.5
clip Main 2 loop
  use Wide
  both shift=50%
    ArmR x 0 4 ease=Linear
  ArmL active 0:1 1.5:0
  Tail? rx 0 90
)");
    Run(0.25);
    EXPECT_EQ(At("ArmR").X, 10 + 1 + 1);
    EXPECT_EQ(At("ArmL").X, -10 - 3);
    EXPECT_EQ(_top->Find("ArmR")->LocalScale(), Vector3::One * 3);
    Run(1.125);
    EXPECT_TRUE(_top->Find("ArmL")->ActiveSelf());
    Run(0.375);
    EXPECT_FALSE(_top->Find("ArmL")->ActiveSelf());
    EXPECT_EQ(At("ArmR").X, 12);
}

TEST_F(AnimatorTest, KeyPosesRestWhatTheyLeaveOutAndTheLastOneHolds) {
    // The ease belongs to the way into its key. At 0.5 InQuad gives 0.25, so ArmR has dropped from
    // 4 to 3 and ArmL has risen from 0 to 1. Step keeps the pose of second 1 until second 2 is
    // reached, after which ArmL's y is back at rest because the last key leaves it out.
    Animate(R"(
pose Up
  ArmR y=4
clip Main 2
  at 0 Up
  at 1 InQuad Up mirrored
  at 2 Step
    ArmL z=1
)");
    Run(0.5);
    EXPECT_EQ(At("ArmR").Y, 3);
    EXPECT_EQ(At("ArmL").Y, 1);
    Run(1.25);
    EXPECT_EQ(At("ArmL"), (Vector3{-10, 4, 0}));
    Run(3);
    EXPECT_EQ(At("ArmL"), (Vector3{-10, 0, 1}));
}

// Shared by several tests, which rely on its numbers: Move blends Idle and Run by a parameter,
// Pick and Drink pull ArmR's z in opposite directions, and the two layers move only ArmL's y. A
// changed fade or length shifts the frames those tests count.
constexpr const char* Worker = R"(
pose Idle
  ArmR y=0
pose Run
  ArmR y=8
  ArmL y=8
clip Pick 1 loop
  ArmR z=4
  event 0 Swing
  event .5 Hit
clip Drink .5
  ArmR z=-4
  event 100% Gulp
clip Grow 9
  ArmL z 0 8 ease=Linear
pose Lamp
  ArmL y=1
animator Main fade=.5 cull=1
  bool Picking Lamp Growing
  float Run Percent
  trigger Drink
  state Move Idle Run blend=Run
  state Grow while=Growing scrub=Percent fade=0
  state Pick while=Picking,!Lamp
  state Drink on=Drink then=base fade=0
  layer Left
    state Free none
    state Lamp while=Lamp fade=0
  layer Lift additive
    state Free none
    state Lamp while=Growing fade=0
)";

TEST_F(AnimatorTest, BlendsFadesLayersAndScrubs) {
    Animate(Worker);
    _animator->SetFloat("Run", 0.5f);
    Run(0.125);
    EXPECT_EQ(At("ArmR").Y, 4);

    _animator->SetBool("Picking", true);
    // Half of the 0.5 second fade is over, so Move's y of 4 and Pick's z of 4 both count by half.
    Run(0.25);
    EXPECT_EQ(At("ArmR"), (Vector3{10, 2, 2}));

    // Lamp ends Pick through its !Lamp condition and also starts the state in layer Left, whose y
    // of 1 replaces the 4 that Move gives ArmL.
    _animator->SetBool("Lamp", true);
    Run(1);
    EXPECT_EQ(At("ArmR"), (Vector3{10, 4, 0}));
    EXPECT_EQ(At("ArmL").Y, 1);

    _animator->SetBool("Growing", true);
    for (const float percent : {0.75f, 1.f, 0.25f}) {
        _animator->SetFloat("Percent", percent);
        Run(1);
        // The additive layer puts its 1 on top of the 1 from layer Left. Neither names z, so the
        // scrubbed value shows through: 0.75 gives 6, a full 1 gives 8 without wrapping round, and
        // 0.25 goes back to 2.
        EXPECT_EQ(At("ArmL"), (Vector3{-10, 1 + 1, 8 * percent}));
    }
}

TEST_F(AnimatorTest, ATriggeredStatePlaysOutAndReturnsToWhatHoldsThen) {
    Animate(Worker);
    _animator->SetTrigger("Drink");
    _animator->ResetAllAnimatorTriggers();
    _animator->Advance(0);
    EXPECT_EQ(_animator->CurrentState(), "Move");

    // Picking holds as well, but the trigger wins. When Drink has played out, then=base picks the
    // state whose condition holds at that moment, so Pick follows and not Move.
    _animator->SetTrigger("Drink");
    _animator->SetBool("Picking", true);
    _animator->Advance(0);
    EXPECT_EQ(At("ArmR").Z, -4);
    Run(0.5);
    EXPECT_EQ(_animator->CurrentState(), "Drink");
    Run(0.125);
    EXPECT_EQ(_animator->CurrentState(), "Pick");
    EXPECT_THAT(Heard(), ElementsAre("Gulp", "Swing"));
}

TEST_F(AnimatorTest, EventsFireOncePerPassInLongFramesAndOutOfSight) {
    Animate(Worker);
    // An unturned camera here looks away from the arms, so ArmR keeps its rest height although Run
    // asks for 8.
    SceneObject::Create("Camera")->AddComponent<Camera>()->Owner().SetPosition({0, 0, 50});
    _animator->SetFloat("Run", 1);
    Run(0.125);
    EXPECT_EQ(At("ArmR").Y, 0);

    _animator->Play("Pick");
    _animator->SetBool("Picking", true);
    // One long frame covers two whole passes and a quarter, and the next frames bring the total to
    // 3 seconds. That makes three pairs; the Swing due at exactly 3 waits for the frame after.
    _animator->Advance(2.25f);
    Run(0.75);
    EXPECT_THAT(Heard(), ElementsAre("Swing", "Hit", "Swing", "Hit", "Swing", "Hit"));
}

TEST_F(AnimatorTest, APoseIsWorkedOutWhileTheCameraLooksAtIt) {
    Animate(R"(
clip Sway 1 loop
  ArmR x 0:0 100%:4 ease=Linear
animator Main cull=1
  state Sway
)");
    // Time runs on unseen while the last pose stays in place. At 0.375 the turned camera shows 4 *
    // 0.375 = 1.5, at 0.5 the arm keeps that value out of sight, and at 0.625 it jumps to 2.5.
    SceneObject& camera = SceneObject::Create("Camera")->AddComponent<Camera>()->Owner();
    camera.SetPosition({0, 0, 50});
    Run(0.25);
    EXPECT_EQ(At("ArmR").X, 10);
    camera.SetEulerAngles({0, 180, 0});
    Run(0.125);
    EXPECT_EQ(At("ArmR").X, 11.5f);
    camera.SetEulerAngles({0, 90, 0});
    Run(0.125);
    EXPECT_EQ(At("ArmR").X, 11.5f);
    camera.SetPosition({-50, 0, 0});
    Run(0.125);
    EXPECT_EQ(At("ArmR").X, 12.5f);
}

TEST_F(AnimatorTest, OutOfSightStatesStillEndAndTheirEventsFire) {
    Animate(Worker);
    SceneObject::Create("Camera")->AddComponent<Camera>()->Owner().SetPosition({0, 0, 50});
    _animator->SetBool("Picking", true);
    _animator->SetTrigger("Drink");
    Run(0.5);
    EXPECT_EQ(_animator->CurrentState(), "Drink");
    Run(0.125);
    EXPECT_EQ(_animator->CurrentState(), "Pick");
    Run(0.5);
    EXPECT_THAT(Heard(), ElementsAre("Gulp", "Swing", "Hit"));
}

TEST_F(AnimatorTest, ParametersSetMidStateTakeEffectOnTheNextFrame) {
    Animate(Worker);
    _animator->SetBool("Picking", true);
    Run(0.375);
    ASSERT_EQ(_animator->CurrentState(), "Pick");

    _animator->SetBool("Lamp", true);
    Run(0.125);
    EXPECT_EQ(_animator->CurrentState(0), "Move");
    EXPECT_EQ(_animator->CurrentState(1), "Lamp");
    EXPECT_EQ(At("ArmL").Y, 1);

    // Set and cleared between two frames, it changes nothing.
    _animator->SetTrigger("Drink");
    // Reset before a frame has read it, the trigger leaves no trace; the one set afterwards is
    // used up by entering Drink, so it reads false again.
    _animator->ResetTrigger("Drink");
    Run(0.125);
    EXPECT_EQ(_animator->CurrentState(), "Move");
    _animator->SetTrigger("Drink");
    Run(0.125);
    EXPECT_EQ(_animator->CurrentState(), "Drink");
    EXPECT_FALSE(_animator->GetBool("Drink"));
}

/// Opens the door when it hears its animator ring.
struct Doorbell : Component, IAnimationEventListener {
    // Needs a sibling named Door with an Animator, as it looks the door up through its parent.
    void OnAnimationEvent(std::string_view) override {
        Owner().Parent()->Find("Door")->GetComponent<Animator>()->SetBool("Open", true);
        ++Rings;
    }
    int Rings = 0;
};

TEST_F(AnimatorTest, AnAnimatorAtRestIsLeftOutUntilAParameterWakesIt) {
    _app.Instance<ComponentRegistry>().Add<Doorbell>();
    Spawn(R"(
clip Ring 1 loop
  event 50% Ring
clip Shut .25
  Leaf x 1 0
clip Open .25
  Leaf x 0 4 ease=Linear
animator Door
  bool Open
  state Shut
  state Open while=Open fade=0
)",
          R"({"children": [{"name": "Bell", "Doorbell": {}, "Animator": {"controller": "T/Ring"}},
                {"name": "Door", "Animator": {"controller": "T/Door"}, "children": [{"name": "Leaf"}]}]})");
    const Doorbell& bell = *_top->Find("Bell")->GetComponent<Doorbell>();
    // The event at 50% is due at exactly 0.5 and fires in the next frame, so only the bell is
    // awake here: the door's Shut clip of 0.25 seconds has ended.
    Run(0.5);
    EXPECT_EQ(AnimatorRunner::Current().AwakeCount(), 1);
    EXPECT_EQ(At("Door/Leaf").X, 0);

    // The bell ticks first: the door it wakes opens in the same frame.
    while (bell.Rings == 0) Run(0.125);
    // One frame of 0.125 is half of the Open clip, hence 2 of 4. A door woken only for the
    // following frame would still be at 0.
    EXPECT_EQ(At("Door/Leaf").X, 2);
    EXPECT_EQ(AnimatorRunner::Current().AwakeCount(), 2);
    Run(0.5);
    EXPECT_EQ(At("Door/Leaf").X, 4);
    EXPECT_EQ(AnimatorRunner::Current().AwakeCount(), 1);
}

TEST_F(AnimatorTest, AMissingNodeNamesTheTemplateTheClipAndTheNode) {
    EXPECT_THAT(
        [&] { Animate("clip Main 1\n  Leg rx 0 1"); },
        testing::ThrowsMessage<ContentError>(AllOf(HasSubstr("T.json"), HasSubstr("T/Main"), HasSubstr("'Leg'"))));
}

TEST_F(AnimatorTest, AFaultyDefinitionNamesItsFileAndLine) {
    const std::pair<const char*, const char*> cases[]{
        {"clip A 1\n  Arm rx 0 nan", "not a number"},
        {"clip A 1\n  Arm rx .5:1 .2:0", "order of time"},
        {"clip A 1\n  Arm rx 0 2:1", "outside the clip"},
        {"clip A 1\n  Arm rx 0 1:Wobble", "not an ease"},
        {"clip A 1\n  Arm move 1,2", "count of numbers"},
        {"clip A 1\n  use A", "uses itself"},
        {"clip A 1\n  use Other/B", "no clip or pose 'Other/B'"},
        {"animator A\n  state S none while=Busy", "no parameter 'Busy'"},
        {"animator A\n  state S none then=Z", "no state 'Z'"},
        {"timeline A 2\n  show Fire 1 3", "inside the timeline"},
    };
    for (const auto& [text, fault] : cases) {
        _files->Add("animations/Bad.anim", text);
        EXPECT_THAT([] { AnimationLibrary().Verify("Bad"); },
                    testing::ThrowsMessage<ContentError>(AllOf(HasSubstr(fault), HasSubstr("Bad.anim:2"))));
    }
}

}  // namespace
}  // namespace Engine
