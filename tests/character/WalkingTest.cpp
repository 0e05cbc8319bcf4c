/*
 * Checks how the character moves and what changes its movement: the stick, overlays, potions,
 * cold, ladders, a settler on the rope and solid things in the way. The Walking tests steer the
 * character in the running game and measure positions and speeds over stretches of game time, so
 * the order of steering, waiting and measuring matters. The Movement tests call the turning, leash
 * and path functions directly with chosen vectors. The flight of an item towards the character is
 * checked here as well, since it has to follow a moving target.
 */
#include "base/Format.h"
#include "character/Yard.h"
#include "character/movement/CharacterMovementBehaviour.h"
#include "character/movement/CharacterNavigationBehaviour.h"
#include "character/pickups/CollectableFlyBehaviour.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Application.h"
#include "framework/overlays/IUiService.h"
#include "objects/RenderableBehaviour.h"
#include "ui/alerts/ComingSoonOverlay.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {
namespace {

// The object's name serves as the id, so it has to equal the id of the Npc record in the store for
// the two to belong together.
class DummySettler final : public RenderableBehaviour<Component, ObjectType::Npc> {
    std::string Id() const override { return Owner().Name(); }
};

class Walking : public Yard {
protected:
    void SetUp() override { Begin({}); }

    // Distance from the middle of the view in viewport units, where the whole width or height is
    // 1.
    float OffCenter() const {
        return Distance(Camera::Main()->WorldToViewportPoint(game.Player()->Position()).XY(), Vector2{0.5f, 0.5f});
    }

    /// Metres a second, over the next half second.
    float Speed() {
        // Measuring lets half a second of the game go by, which the callers count on as a wait.
        // The distance is taken straight from start to end, so a curved way reads slower than it
        // was.
        const Vector3 start = game.Player()->Position();
        game.Wait(0.5);
        return Distance(start, game.Player()->Position()) * 2;
    }
};

TEST_F(Walking, ThePoseIsSavedOnStoppingAndTheCameraStartsThere) {
    const Vector3 goal = Origin + Vector3{3, 0, -2};
    game.WalkTo(goal);
    const Vector3 stopped = game.Player()->Position();
    EXPECT_LT(Distance(stopped, goal), 0.3f);
    // Exact equality holds because the state is written with the very position at which the
    // character stopped.
    EXPECT_EQ(AsVector3(game.State()->Character->Position), stopped);
    EXPECT_GT(OffCenter(), 0.01f) << "the camera glides";
    game.Wait(1.5);
    EXPECT_LT(OffCenter(), 0.002f);

    game.Restart();
    EXPECT_EQ(game.Player()->Position(), stopped);
    // Checked with no wait after the restart: the camera has to begin on the character instead of
    // gliding to it.
    EXPECT_LT(OffCenter(), 0.002f);
}

TEST_F(Walking, LooksEvenAtAnyFrameRate) {
    game.Steer({1, 0});
    game.Wait(0.3);
    // The visible child is measured, not the player's own object, since evenness matters for what
    // is drawn.
    const auto looks = game.Player()->Find("Looks");
    const auto stride = [&] {
        const float before = looks->Position().X;
        // Frames this short show up movement tied to a coarser step: some strides would be nothing
        // and others too long.
        game.App().Step(1.0 / 144);
        return looks->Position().X - before;
    };

    const float first = stride();
    EXPECT_GT(first, 0.01f);
    for (int frame = 0; frame < 20; ++frame) EXPECT_NEAR(stride(), first, 0.001f);
}

TEST_F(Walking, AnOverlayLetsGoOfTheStickAndTheBoatHidesTheCharacter) {
    game.Steer({1, 0});
    EXPECT_GT(Speed(), 1);
    game.Resolve<IUiService>().OpenOverlayAsync<ComingSoonOverlay>().Forget();
    // The stick is still held; only the opened overlay can bring the speed down to 0.
    game.Step(2);
    EXPECT_EQ(Speed(), 0);

    game.Store().Dispatch(CharacterTransportUpdated{TransportType::Boat});
    EXPECT_FALSE(game.Player()->ActiveSelf());
    game.Step(2);
    game.Store().Dispatch(CharacterTransportUpdated{TransportType::None});
    EXPECT_TRUE(game.Player()->ActiveSelf());
}

TEST_F(Walking, APotionIsDrunkStandingAndThenHurries) {
    game.Steer({1, 0});
    game.Wait(0.3);
    const float usual = Speed();
    auto& boosters = game.Resolve<IBoosterService>();
    boosters.SetEnabled(BoosterType::Speed);
    boosters.Append(TimeSpan::FromMinutes(1), BoosterType::Speed);
    // This measurement itself takes the half second in which the character stands and drinks,
    // though the stick is held.
    EXPECT_EQ(Speed(), 0);
    game.Wait(0.5);
    EXPECT_GT(Speed(), usual * 1.1f);
    EXPECT_TRUE(Shows("SpeedTrail"));
}

TEST_F(Walking, OnlyALitBonfireThaws) {
    const auto fire = SceneObject::Create("Warmth");
    fire->SetTag("Fire");
    // The character stands inside this trigger from the start, and still freezes as long as no
    // bonfire is active.
    fire->SetPosition(Origin);
    const auto warmth = fire->AddComponent<SphereCollider>();
    warmth->SetTrigger(true);
    const auto figure = game.Player()->Find("Looks/Figure")->GetComponent<MeshRenderer>();
    game.Wait(2);
    EXPECT_EQ(Hub().CurrentState(), CharacterState::Freezing);
    EXPECT_GT(figure->Frost(), 0);
    EXPECT_TRUE(game.IsVisible("Overhead/Frozen"));

    const auto bonfire = FirstOrDefault(game.State()->Buildings, Where(&Building::Type, BuildingType::Bonfire));
    Building::Builder lit{bonfire ? *bonfire : Building{.Id = "bonfire", .Type = BuildingType::Bonfire}};
    lit.State = BuildingState::Active;
    // The world may or may not have a bonfire already, and each case needs its own action. Both
    // are wrapped in IAction because the two branches must share one type.
    game.Store().Dispatch(bonfire ? IAction{BuildingUpdated{lit.Build()}} : IAction{BuildingAdded{lit.Build()}});
    // Switched off for a step and on again so that the character enters the warmth anew, now with
    // the bonfire lit.
    warmth->SetEnabled(false);
    game.Step();
    warmth->SetEnabled(true);
    game.Wait(1);
    EXPECT_EQ(Hub().CurrentState(), CharacterState::Idle);
    EXPECT_EQ(figure->Frost(), 0);
    EXPECT_FALSE(game.IsVisible("Overhead/Frozen"));
}

TEST_F(Walking, ALadderTakesTheCharacterUpWhateverTheStickSays) {
    const auto ladder = Put("Triggers/Ladder", {0, 0, 4});
    // "Up" is the foot, where the climb up begins; the climb ends at "Down", the point from which
    // the way down would begin.
    game.WalkTo(ladder->Find("Up")->Position());
    game.WaitUntil([&] { return Hub().CurrentState() == CharacterState::Climbing; }, 5);
    game.Steer({1, 0});
    game.Wait(2);
    game.ReleaseJoystick();
    game.WaitUntil([&] { return Hub().CurrentState() != CharacterState::Climbing; }, 3);
    EXPECT_LT(Distance(game.Player()->Position(), ladder->Find("Down")->Position()), 1);

    // The character is left standing where a climb down could start, so arriving there must not
    // set one off.
    game.Wait(4);
    EXPECT_NE(Hub().CurrentState(), CharacterState::Climbing) << "it does not climb straight down again";
}

TEST_F(Walking, ARopedSettlerHoldsTheCharacterBackAndShowsTheWayToTheFire) {
    // The object's name and the id of the record below must match, or the rope would have no
    // settler to hold on to.
    const auto settler = SceneObject::Create("frozen");
    settler->SetTag("Npc");
    settler->SetPosition(Origin);
    settler->AddComponent<DummySettler>();
    game.Store().Dispatch(NpcAdded{Share(Npc{.Id = "frozen", .State = NpcState::Roped})});
    game.Steer({1, 0});
    game.Wait(3);
    // Three seconds of pulling away leave the character at the rope's length of 5 from the
    // settler.
    EXPECT_NEAR(Distance(game.Player()->Position(), Origin), 5, 0.1f);
    game.ReleaseJoystick();

    game.Player()->SetPosition(game.FindInWorld("Start")->Position());
    game.Step(3);
    const auto path = game.Player()->Find("Path")->GetComponent<LineRenderer>();
    EXPECT_TRUE(path->IsActiveAndEnabled());
    EXPECT_EQ(path->Points().size(), 51u);
}

TEST_F(Walking, AFlightFollowsItsTargetAndEndsAsItsChild) {
    const auto item = Put("Items/Wood", {4, 0, 0});
    bool hasLanded = false;
    item->AddComponent<CollectableFlyBehaviour>()->FlyToTarget(
        game.Player(), {.FlightDuration = 1, .JumpForce = 2, .HeightCurve = AnimationCurve::Constant(1)},
        [&] { hasLanded = true; });
    game.Steer({0, 1});
    game.Wait(0.9);
    // The curve is constantly 1 and the jump force 2, so shortly before the end the item hovers
    // about 2 above the character, who has walked on since the launch.
    EXPECT_LT(Distance(item->Position(), game.Player()->Position() + Vector3::Up * 2), 0.8f);
    game.Wait(0.2);
    EXPECT_TRUE(hasLanded);
    // Equal to the last digit although the character is still walking, which holds because the
    // item now hangs on it as a child.
    EXPECT_EQ(item->Position(), game.Player()->Position());
    EXPECT_EQ(item->LocalScale(), Vector3::One);
}

// Walked into at a slant, a house, a fence, a crate or the edge of the world lets the character slide along at a good
// part of its speed, and round a corner it glides on. A trunk, which it has usually come to chop, still all but stops
// it.
TEST_F(Walking, SlidesAlongWhatItWalksIntoAndGlidesRoundCorners) {
    game.Steer({0, 1});
    game.Wait(0.3);
    const float free = Speed();
    game.ReleaseJoystick();
    // Each case below is a share of this speed, so a character that hardly walks would make them
    // meaningless.
    ASSERT_GT(free, 2);

    // At is the middle of the solid, relative to Origin, and Degrees the slant away from straight
    // ahead. The 6 deep house at 4 has its face 1 unit ahead; the corner case puts its left edge
    // at 3.1 - 3 = 0.1, just beside the character's middle.
    const struct {
        const char* Solid;
        Vector3 Size;
        Vector3 At;
        float Degrees;
        /// Of its free speed, at the least.
        float Share;
    } cases[] = {
        {"house", {6, 3, 6}, {0, 1.5f, 4}, 25, 0.75f},
        {"house", {6, 3, 6}, {0, 1.5f, 4}, 30, 0.85f},
        {"fence", {8, 1.2f, 0.15f}, {0, 0.6f, 1.5f}, 22, 0.65f},
        {"world's edge", {30, 4, 0.5f}, {0, 2, 1.5f}, 25, 0.75f},
        {"crate", {1.2f, 1, 1.2f}, {0.3f, 0.5f, 1.5f}, 25, 0.6f},
        {"house's corner", {6, 3, 6}, {3.1f, 1.5f, 4}, 0, 0.85f},
    };
    for (const auto& [solid, size, at, degrees, share] : cases) {
        SCOPED_TRACE(Format("{0} at {1} degrees", solid, degrees));
        const auto thing = SceneObject::Create(solid);
        thing->SetPosition(Origin + at);
        thing->AddComponent<BoxCollider>()->SetSize(size);
        // Each case starts from the same place and facing, so nothing carries over from the one
        // before.
        game.Player()->SetPosition(Origin);
        game.Player()->SetForward(Vector3::Forward);
        game.Step(2);

        const float slant = degrees * DegreesToRadians;
        game.Steer({std::sin(slant), std::cos(slant)});
        // Up against it.
        game.Wait(0.3);
        const float speed = Speed();
        game.ReleaseJoystick();
        // Merely keeping the part of the movement along a wall would leave sin 25° = 0.42 of the
        // speed at 25 degrees. The shares ask for clearly more.
        EXPECT_GT(speed, share * free);
        // Removed at once and followed by two steps, so the next solid does not meet this one.
        thing->DestroyImmediate();
        game.Step(2);
    }
}

TEST(Movement, TurnsRightRoundAtEveryRate) {
    for (const float rate : {26.f, 30.f, 35.f}) {
        Vector3 forward = Vector3::Forward;
        // Straight behind is the hard case: at a rate of 30 the share is 0.5, where a plain blend
        // of two opposite directions cancels to nothing. The other rates lie on either side of
        // that.
        for (int step = 0; step < 14; ++step) forward = TurnTowards(forward, -Vector3::Forward, rate / 60).Normalized();
        EXPECT_LT(Angle(forward, -Vector3::Forward), 5) << rate;
    }
}

TEST(Movement, TheRopeStopsDeflectsOrAllowsAStep) {
    const Vector3 settler{10, 0, 10};
    // Places the character straight ahead of the settler, so 0 degrees leads directly away. The
    // step of 0.01 is scaled by 100, which makes an unhindered one come out with length 1.
    const auto step = [&](float distance, float degrees) {
        return StepOnLeash(settler + Vector3::Forward * distance,
                           Quaternion::Euler({0, degrees, 0}) * Vector3::Forward * 0.01f, settler) *
               100;
    };
    // Within the rope's length even a step directly away is left alone.
    EXPECT_NEAR(step(4, 0).Z, 1, 0.01f);
    // At 5.2 the rope is taut: 30 degrees is too nearly away and stops, 60 is turned sideways at
    // full length, and 120 leads back and passes unchanged, with cos 120° = -0.5 along Z.
    EXPECT_EQ(step(5.2f, 30), Vector3::Zero);
    EXPECT_LT(Distance(step(5.2f, 60), Vector3::Right), 0.01f);
    EXPECT_LT(Distance(step(5.2f, -60), -Vector3::Right), 0.01f);
    EXPECT_NEAR(step(5.2f, 120).Z, -0.5f, 0.01f);
}

TEST(Movement, APathThatStartsOnItsFirstCornerIsStillSmoothed) {
    // The doubled corner makes a first stretch of no length, which must not spoil the spacing. The
    // way is 4 + 3 = 7 long, so 50 stretches average 0.14, well under the 0.3 allowed below.
    const auto points = SmoothPath({{1, 0, 1}, {1, 0, 1}, {1, 0, 5}, {4, 0, 5}}, 50);
    ASSERT_EQ(points.size(), 51u);
    EXPECT_EQ(points.front(), (Vector3{1, 0, 1}));
    EXPECT_EQ(points.back(), (Vector3{4, 0, 5}));
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_LT(Distance(points[i - 1], points[i]), 0.3f);
}

}  // namespace
}  // namespace Borea
