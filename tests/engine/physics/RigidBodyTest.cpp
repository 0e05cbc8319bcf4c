/*
 * Runs whole scenes frame by frame to check how rigid bodies answer forces, solids, walking,
 * joints and ropes. Each test spawns its objects from templates, feeds forces or moves in through
 * the callback that Run calls before a frame, and then compares positions and velocities with
 * values worked out from the set-up. Sixty frames make one second, which the expected speeds and
 * distances rely on.
 */
#include "engine/physics/RigidBody.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Playground.h"
#include "engine/physics/Rope.h"
#include "engine/physics/Shapes.h"

namespace Engine {
namespace {

struct Bodies : Playground {
    // A hilliness of 0 gives a level sheet at height 0 that has no thickness.
    void SpawnGround(float hilliness) {
        const auto height = [=](float x, float z) { return hilliness * std::sin(x / 3) * std::sin(z / 4); };
        SceneObject::Create("Ground")->AddComponent<MeshCollider>()->SetMesh(Shapes::Terrain(80, height));
    }

    // The capsule is 1.7 high and centred at 0.85, so the object's position is at the soles of its
    // feet. Tests compare that position with ground heights directly.
    Ref<RigidBody> SpawnHero() {
        return Spawn<RigidBody>("Hero", R"({"layer": "Hero", "RigidBody": {"kinematic": true},
                                            "CapsuleCollider": {"center": [0, 0.85, 0], "radius": 0.35, "height": 1.7}})");
    }

    // Moves by one frame's share of the velocity, so it has to be called once per frame to give
    // that speed.
    static void Walk(RigidBody& body, Vector3 velocity) { body.MovePosition(body.Owner().Position() + velocity / 60); }

    /// Tosses a pickup under eightfold gravity and returns where it is three seconds later.
    Vector3 Toss(const std::string& name, Vector3 from) {
        const auto drop = Spawn<RigidBody>(name, R"({"BoxCollider": {"size": 0.3}, "RigidBody": {"angularDrag": 1}})");
        drop->Owner().SetPosition(from);
        drop->AddForce({4, 8, -3}, ForceMode::Impulse);
        drop->AddTorque({0.3f, 0.5f, 0.1f}, ForceMode::Impulse);
        Run(180, [&] { drop->AddForce(Physics::Gravity * 7, ForceMode::Acceleration); });
        EXPECT_LT(drop->Velocity().Magnitude(), 0.05f);
        const Vector3 position = drop->Owner().Position();
        // Removed at once, so that the next toss does not meet this pickup lying on the ground.
        drop->Owner().DestroyImmediate();
        return position;
    }
};

TEST_F(Bodies, ForcesFollowMassDragAndFrozenAxes) {
    const auto body =
        Spawn<RigidBody>("Body", R"({"RigidBody": {"mass": 2, "freezePosition": "Z", "freezeRotation": "XZ"}})");
    // Only the turn about Y is left free. One radian per second for a second would be 57.3
    // degrees, and the expected 56 leaves room for a little damping.
    body->AddTorque({1, 1, 1}, ForceMode::VelocityChange);
    // A force of 4 on a mass of 2 gives 2 m/s after a second, and a path of 1 m. Adding up 60
    // steps can be off by 1/60 m, which the tolerance of 0.02 allows. The frozen Z axis ignores
    // its share of the force.
    Run(60, [&] { body->AddForce({4, 0, 4}); });
    EXPECT_LT(Distance(body->Velocity(), {2, 0, 0}), 1e-3);
    EXPECT_LT(Distance(body->Owner().Position(), {1, 0, 0}), 0.02f);
    EXPECT_LT(Distance(body->Owner().EulerAngles(), {0, 56, 0}), 1);

    // With no more force, drag makes the speed decay as exp(-drag * time): from 2 to about 0.27 in
    // one second.
    body->SetDrag(2);
    Run(60);
    EXPECT_NEAR(body->Velocity().X, 2 * std::exp(-2.f), 0.02f);

    // Being kinematic must drop both the speed left over and the impulse given meanwhile.
    // Otherwise the body would drift away from x = 7 once it is dynamic again.
    body->SetKinematic(true);
    body->AddForce({9, 0, 0}, ForceMode::Impulse);
    body->Owner().SetPosition({7, 0, 0});
    body->SetKinematic(false);
    Run(5);
    EXPECT_EQ(body->Owner().Position(), (Vector3{7, 0, 0}));
    EXPECT_THROW(body->AddForce({NAN, 0, 0}), ArgumentError);
}

TEST_F(Bodies, ADropLandsOnThinGroundAndInTheSamePlaceEachTime) {
    SpawnGround(0);
    const Vector3 first = Toss("First", {0, 2, 0});
    // Half the box's side of 0.3: the pickup has come to rest flat on a face.
    EXPECT_NEAR(first.Y, 0.15f, 0.03f);
    EXPECT_GT(first.X, 1);
    EXPECT_EQ(Toss("Second", {0, 2, 0}), first);
    // From 9 m under such gravity the box covers more than its own size in one frame, so checking
    // only where each frame ends could miss the thin ground.
    EXPECT_NEAR(Toss("High", {0, 9, 0}).Y, 0.15f, 0.03f);
}

TEST_F(Bodies, ASolidWithoutABodyIsMetWhereItWasMovedToAndAsItWasScaledOrLayered) {
    const auto shelf = Spawn("Shelf", R"({"position": [0, -5, 0], "BoxCollider": {"size": [4, 0.2, 4]}})");
    const auto crate = Spawn<RigidBody>("Crate", R"({"position": [0, 2, 0], "BoxCollider": {"size": 0.4},
                                                     "RigidBody": {"passesThrough": ["Ghost"]}})");
    const auto height = [&] { return crate->Owner().Position().Y; };
    Run(2);
    // The shelf has no body and is moved directly. Its top comes to 1.1, so the crate of half
    // height 0.2 rests at 1.3.
    shelf->SetPosition({0, 1, 0});
    shelf->SetEulerAngles({0, 45, 0});
    Run(90);
    EXPECT_NEAR(height(), 1.3f, 0.02f);

    // Three times as thick, the shelf now reaches 1.3 and has to lift the resting crate to 1.5.
    shelf->SetLocalScale({1, 3, 1});
    Run(30);
    EXPECT_NEAR(height(), 1.5f, 0.02f);

    // The crate passes through this layer. If it still met the shelf, the move would hold it up at
    // 1.6.
    shelf->SetLayer(Layer::Named("Ghost"));
    shelf->SetPosition({0, 1.1f, 0});
    Run(60);
    EXPECT_LT(height(), -1);
}

TEST_F(Bodies, ARopedBlockIsDraggedOverTheGroundWithoutCatching) {
    SpawnGround(0.5f);
    const auto hero = SpawnHero();
    const auto block = Spawn<RigidBody>("Block", R"({"position": [0, 0.05, -3],
        "RigidBody": {"kinematic": true, "mass": 6, "drag": 3, "angularDrag": 4, "friction": 0.1, "freezeRotation": "XZ"},
        "BoxCollider": {"center": [0, 0.8, 0], "size": [1.2, 1.6, 1.2]},
        "children": [{"name": "Joint", "active": false, "position": [0.6, 0, 0], "RigidBody": {},
                      "FixedJoint": {"connected": "/"}}]})");
    Run(10);
    SceneObject& joint = block->Owner().Child(0);
    // The joint stays inactive while the block is kinematic, and both are switched in the same
    // frame, before the first pull.
    block->SetKinematic(false);
    joint.SetActive(true);

    float longest = 0;
    const auto pull = [&] {
        const Vector3 rope = hero->Owner().Position() - joint.Position();
        longest = std::max(longest, rope.Magnitude());
        // Acts as a spring that only pulls: slack up to 2 m, then 100 per metre of stretch, so a
        // rope of 2.5 m pulls with 50.
        if (rope.Magnitude() > 2) joint.GetComponent<RigidBody>()->AddForce((rope - rope.Normalized() * 2) * 100);
    };
    Run(90, [&] { Walk(*hero, {1, 0, 3}), pull(); });
    // Forgets the jerk of setting off, so that the limit below judges steady towing only.
    longest = 0;
    Run(500, [&] { Walk(*hero, {1, 0, 3}), pull(); });
    // At the hero's 3.16 m/s, drag on the block alone takes 6 * 3 * 3.16, about 57, or a rope of
    // nearly 2.6 m. A block that caught on the hills would stretch it further.
    EXPECT_LT(longest, 3.2f);
    Run(120, pull);
    EXPECT_LT(block->Velocity().SqrMagnitude(), 0.01f);
    EXPECT_LT(Distance(joint.LocalPosition(), {0.6f, 0, 0}), 0.02f);
    EXPECT_GT(Dot(block->Owner().Right(), Vector3{1, 0, 3}.Normalized()), 0.8f) << "the roped side turns to the front";
}

TEST_F(Bodies, AWalkerShovesDynamicBodiesAndIsStoppedByKinematicOnes) {
    SpawnFloor();
    const auto hero = SpawnHero();
    const auto block = Spawn<RigidBody>("Block", R"({"position": [0, 0.8, 2], "BoxCollider": {"size": 1.6},
                                                     "RigidBody": {"kinematic": true, "freezeRotation": "XYZ"}})");
    Run(60, [&] { Walk(*hero, {0, 0, 3}); });
    // The block's near face is at 2 - 0.8 = 1.2, and the capsule's radius of 0.35 stops the hero
    // at 0.85.
    EXPECT_NEAR(hero->Owner().Position().Z, 0.85f, 1e-3);
    block->SetKinematic(false);
    Run(60, [&] { Walk(*hero, {0, 0, 3}); });
    // The hero gets its full 3 m and loses nothing to the block, which is pushed ahead to 3.85 +
    // 0.35 + 0.8 = 5.
    EXPECT_NEAR(hero->Owner().Position().Z, 3.85f, 1e-3);
    EXPECT_NEAR(block->Owner().Position().Z, 5, 0.1f);
}

TEST_F(Bodies, AWalkerNeitherClimbsNorSinksIntoNorSticksOnCraggyCliffs) {
    files->Add("models/Test.model",
               "terrain Pit size=30,30\n  drifts 0.4 3\n  cliff 4 0,0 r=7 outside rough=1.5\n"
               "  cliff 3 2,2 r=1.5 rough=0.5\n");
    Spawn("Pit", R"({"MeshCollider": {"model": "Pit"}})");
    const auto hero = SpawnHero();
    hero->Owner().SetPosition({-3, 1, -3});
    for (int leg = 0; leg < 120; ++leg) {
        // Steps of 137.5 degrees make successive legs point far apart and spread the headings
        // round the circle.
        const Vector3 heading = Quaternion::Euler({0, leg * 137.5f, 0}) * Vector3::Forward;
        Run(150, [&] {
            const Vector3 before = hero->Owner().Position();
            Walk(*hero, heading * 5);
            EXPECT_GT(Dot(hero->Owner().Position() - before, heading), -0.01f) << "thrown back on leg " << leg;
        });
        const Vector3 feet = hero->Owner().Position();
        // The hero is on a layer of its own, so the ray down through it finds only the ground.
        const auto ground = Physics::Raycast(feet.WithY(20), -Vector3::Up, 30, LayerMask::Of({"Default"}));
        ASSERT_LT(feet.Y, 2) << leg;
        ASSERT_NEAR(feet.Y, ground.value().Point.Y, WalkerBuild{}.StepHeight + 0.01f) << leg;

        // Tries eight directions from the same spot, each for up to 0.83 m. The hero is stuck if
        // none of them gets it further than 0.5 m.
        int waysOut = 0;
        for (float degrees = 0; degrees < 360; degrees += 45) {
            Run(10, [&] { Walk(*hero, Quaternion::Euler({0, degrees, 0}) * heading * 5); });
            waysOut += Distance(hero->Owner().Position(), feet) > 0.5f;
            hero->Owner().SetPosition(feet);
        }
        ASSERT_GT(waysOut, 0) << leg;
    }
}

TEST_F(Bodies, AWalkerThatStopsInTheAirLandsUnlessItIsCarried) {
    SpawnFloor();
    const auto hero = SpawnHero();
    for (const bool isCarried : {false, true}) {
        hero->Owner().SetPosition({0, 3, 0});
        Run(2, [&] { Walk(*hero, {1, 0, 0}); });
        // Setting the position directly after walking counts as being carried, and cancels the
        // fall that would otherwise bring the hero down to 0.
        if (isCarried) hero->Owner().SetPosition({0, 2, 0});
        Run(60);
        EXPECT_NEAR(hero->Owner().Position().Y, isCarried ? 2 : 0, 1e-4);
    }
}

TEST_F(Bodies, ANetIsTowedBehindABoatAndJumpsWithIt) {
    const auto rig = Spawn("Rig", R"({"children": [
        {"name": "Boat", "BoxCollider": {"size": [1, 1, 2]},
         "RigidBody": {"mass": 30, "drag": 1, "freezePosition": "Y", "freezeRotation": "XYZ"},
         "Rope": {"start": {"object": ".", "anchor": [0, 0, -1]}, "end": {"object": "Net", "anchor": [-0.85, 0, 0]},
                  "spawnPoints": [[0, 0, -1], [-0.85, 0, -4]]},
         "Rope#2": {"start": {"object": ".", "anchor": [0, 0, -1]}, "end": {"object": "Net", "anchor": [0.85, 0, 0]},
                    "spawnPoints": [[0, 0, -1], [0.85, 0, -4]]}},
        {"name": "Net", "position": [0, 0, -4], "RigidBody": {"drag": 2, "freezePosition": "Y", "freezeRotation": "XZ"}}]})");
    SceneObject& boat = rig->Child(0);
    SceneObject& net = rig->Child(1);
    const auto rope = boat.GetComponent<Rope>();
    for (const Vector3 heading : {Vector3::Forward, Vector3::Right}) {
        Run(300, [&] {
            boat.GetComponent<RigidBody>()->AddForce(heading * 150);
            // The boat's rotation is frozen, so the test turns it itself. Each frame closes 4% of
            // the remaining angle, which is next to nothing after 300 frames.
            boat.SetRotation(Slerp(boat.Rotation(), Quaternion::LookRotation(heading), 0.04f));
            // The ropes run from 1 m behind the boat's centre to points 3 m further back, so the
            // net trails 4 m behind. More than 4.15 would mean that they stretch.
            ASSERT_LT(Distance(boat.Position(), net.Position()), 4.15f);
        });
        EXPECT_LT(Distance(net.Position(), boat.Position() - heading * 4), 0.3f);
    }
    // Force 150 on mass 30 with drag 1 tends to 5 m/s, so the boat alone would get about 20 m in
    // the second leg. The net takes some of that.
    EXPECT_GT(boat.Position().X, 15);
    EXPECT_EQ(rope->Points().back(), rope->EndConnection().Position());

    boat.SetPosition({-50, 0, 0});
    rope->Reset();
    // Reset lays the rope along its spawn points as seen from the boat's new place. Point 6 is
    // halfway between (0, 0, -1) and (-0.85, 0, -4).
    EXPECT_LT(Distance(rope->Points()[6], boat.TransformPoint({-0.425f, 0, -2.5f})), 1e-3);
    // Both ropes still end at the net, and the frames after its loss must run without failing.
    net.DestroyImmediate();
    Run(2);
}

}  // namespace
}  // namespace Engine
