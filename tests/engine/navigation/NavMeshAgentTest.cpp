/*
 * Walks agents through a small walled yard, a forest and a hilly terrain, and checks how they
 * follow paths, avoid each other and react when the mesh changes. The yard's constructor builds
 * the mesh from floor and wall, and a gate obstacle can then close the only way through. Changes
 * to obstacles reach the mesh during later frames, so tests call Run between a change and the path
 * they expect from it. Run counts in frames, and its optional callback checks things on the way.
 */
#include "engine/navigation/NavMeshAgent.h"

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshObstacle.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Playground.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Terrain.h"

namespace Engine {
namespace {

using enum NavMeshPathStatus;

/// A yard split along x by a wall, with a gateway at the origin.
struct Yard : Playground {
    Yard() {
        SpawnFloor();
        // The boxes reach from -31 to -1 and from 1 to 31, which leaves a gateway 2 wide. Their
        // outer ends pass the mesh's limits at 25, so there is no way around.
        Spawn("Wall", R"({"BoxCollider": {"center": [-16, 1, 0], "size": [30, 2, 1]},
                          "BoxCollider#2": {"center": [16, 1, 0], "size": [30, 2, 1]}})");
        surface->Build();
    }

    Ref<NavMeshAgent> Agent(Vector3 position) {
        const auto agent = SceneObject::Create("Agent")->AddComponent<NavMeshAgent>();
        agent->Warp(position);
        return agent;
    }

    // How far the agent's object still is from the goal.
    static float Missing(const Ref<NavMeshAgent>& agent, Vector3 goal) {
        return Distance(agent->Owner().Position(), goal);
    }

    // Both ends lie beside the wall at x 3, so the path is complete only by way of the gateway.
    NavMeshPathStatus Through() { return NavMesh::CalculatePath({3, 0, -5}, {3, 0, 5}).Status; }

    Ref<NavMeshSurface> surface = Spawn<NavMeshSurface>("Surface", R"({"NavMeshSurface": {"size": [50, 10, 50]}})");
    // Fills the gateway exactly. It starts disabled, and its box collider alone does not block the
    // mesh.
    Ref<NavMeshObstacle> gate = Spawn<NavMeshObstacle>("Gate", R"({"BoxCollider": {"size": [2, 2, 1]},
        "NavMeshObstacle": {"size": [2, 2, 1], "enabled": false}})");
};

TEST_F(Yard, APathOpensTheFrameAfterAnObstacleIsRemoved) {
    for (const bool isShut : {true, false, true, false}) {
        gate->SetEnabled(isShut);
        // Directly after the change the answer is still that of the state before it; one frame
        // later it has turned.
        EXPECT_EQ(Through(), isShut ? PathComplete : PathPartial);
        Run(1);
        EXPECT_EQ(Through(), isShut ? PathPartial : PathComplete);
    }
    surface->Owner().DestroyImmediate();
    EXPECT_EQ(Through(), PathInvalid);
}

TEST_F(Yard, AMovedObstacleCarvesAgainOnceItStandsStill) {
    gate->SetEnabled(true);
    Run(1);
    gate->Owner().SetPosition({10, 0, 10});
    Run(20);
    // The old place opens while the new one is not carved yet, so for a time the obstacle blocks
    // neither.
    EXPECT_EQ(Through(), PathComplete);
    EXPECT_TRUE(NavMesh::SamplePosition({10, 0, 10}, 0.1f));
    Run(20);
    EXPECT_FALSE(NavMesh::SamplePosition({10, 0, 10}, 0.1f));
    // The box is half a metre deep on each side of its centre along z, and the mesh keeps about a
    // quarter more away: 0.75.
    EXPECT_NEAR(Distance(NavMesh::FindClosestEdge({10, 0, 10}).value(), {10, 0, 10}), 0.75f, 0.2f);
}

TEST_F(Yard, TenAgentsQueueIntoSlotsHalfAMetreApart) {
    std::vector<Ref<NavMeshAgent>> agents;
    const auto slot = [](int place) { return Vector3{4, 0, 8 - 0.5f * place}; };
    for (int i = 0; i < 10; ++i) {
        // Since 7 and 10 share no factor, i * 7 % 10 gives ten different columns, from x -9 to 9
        // in steps of 2. Odd agents start behind the wall and have to come through the gateway.
        agents.push_back(Agent({i * 7 % 10 * 2.f - 9, 0, i % 2 ? -6.f : 14.f}));
        agents[i]->SetAvoidancePriority(10 + i);
    }
    for (const int served : {0, 1}) {
        // On the second round all move up one slot and the first goes to the back: agent 3 takes
        // slot 2, agent 0 takes slot (0 + 10 - 1) % 10 = 9.
        for (int i = 0; i < 10; ++i) agents[i]->SetDestination(slot((i + 10 - served) % 10));
        Run(480);
        for (int i = 0; i < 10; ++i) {
            EXPECT_LE(Missing(agents[i], slot((i + 10 - served) % 10)), 0.05f) << i;
            // Exactly zero, so agents packed this close must come to rest and not keep nudging
            // each other.
            EXPECT_EQ(agents[i]->Velocity(), Vector3::Zero) << i;
        }
    }
}

TEST_F(Yard, TheHigherNumberGivesWayAndThoseWhoStandAreWalkedAround) {
    const auto first = Agent({-5, 0, 10});
    const auto second = Agent({5, 0, 10});
    const auto bystander = Agent({-9, 0, 10});
    first->SetAvoidancePriority(1);
    // Even with the highest number, an agent without a destination is not pushed aside; second has
    // to go around it.
    bystander->SetAvoidancePriority(99);
    first->SetDestination({5, 0, 10});
    second->SetDestination({-14, 0, 10});
    Run(420, [&] {
        ASSERT_NEAR(first->Owner().Position().Z, 10, 1e-3);
        ASSERT_GT(Missing(second, first->Owner().Position()), 0.45f);
        ASSERT_GT(Missing(second, {-9, 0, 10}), 0.45f);
    });
    EXPECT_LE(Missing(second, {-14, 0, 10}), 0.05f);
    EXPECT_EQ(Missing(bystander, {-9, 0, 10}), 0);
}

TEST_F(Yard, AChaseKeepsItsSpeedThroughNewDestinationsAndChangesOfTheMesh) {
    const auto wolf = Agent({-20, 0, 5});
    for (int i = 0; i < 30; ++i) {
        // The goal moves one metre every 15 frames, and the gate changes the mesh each time.
        // Neither may cost speed once the first two rounds, left for speeding up, are over.
        wolf->SetDestination({i - 10.f, 0, 8});
        gate->SetEnabled(i % 2);
        Run(15, [&] { ASSERT_TRUE(i < 2 || wolf->Velocity().Magnitude() > 0.98f * wolf->Speed()); });
    }
    wolf->SetStopped(true);
    wolf->SetVelocity({});
    const Vector3 halt = wolf->Owner().Position();
    // A new destination does not release a stopped agent.
    wolf->SetDestination({0, 0, 20});
    Run(10);
    EXPECT_EQ(wolf->Owner().Position(), halt);
}

TEST_F(Yard, AnAgentWaitsAtAShutGateAndGoesOnWhenItOpens) {
    gate->SetEnabled(true);
    Run(1);
    const auto agent = Agent({-6, 0, -6});
    agent->SetDestination({0, 0, 6});
    // The goal is out of reach, so the destination becomes a point on the agent's own side of the
    // wall, whose face is at z -0.5.
    EXPECT_LT(agent->Destination().Z, -0.5f);
    Run(240);
    EXPECT_LE(Missing(agent, agent->Destination()), 0.05f);
    // No new destination is set: the agent must have kept the goal it was first given to go on by
    // itself.
    gate->SetEnabled(false);
    Run(180);
    EXPECT_LE(Missing(agent, {0, 0, 6}), 0.05f);
}

TEST_F(Yard, WarpingAndPlanningNeverSnapTheObjectToTheMesh) {
    const auto agent = Agent({});
    agent->SetEnabled(false);
    // This point is inside the wall, where there is no mesh.
    agent->Warp({5, 0, 0.2f});
    EXPECT_FALSE(agent->IsOnNavMesh() || agent->SetDestination({}));
    agent->SetEnabled(true);
    EXPECT_EQ(agent->CalculatePath({5, 0, 9}).Status, PathComplete);
    Run(5);
    Vector3 last{5, 0, 0.2f};
    EXPECT_EQ(agent->Owner().Position(), last);

    agent->SetDestination({5, 0, 9});
    // Compares each frame's position with the one before. A jump out of the wall would be at least
    // 0.3, well over the 0.1 allowed.
    Run(200, [&] { ASSERT_LT(Missing(agent, std::exchange(last, agent->Owner().Position())), 0.1f); });
    EXPECT_LE(Missing(agent, {5, 0, 9}), 0.05f);
    agent->Warp({40, 0, 0});
    EXPECT_FALSE(agent->IsOnNavMesh());
}

TEST_F(Yard, AnAgentFindsItsWayThroughAForest) {
    Spawn("Forest", R"({"position": [0, 0, 13], "children": [{"name": "tree", "scatter": {"seed": 1, "count": 220,
        "spacing": 1.3, "area": {"size": [40, 22]}, "of": [{"NavMeshObstacle": {"shape": "capsule", "radius": 0.3}}]}}]})");
    Run(1);
    const auto agent = Agent({0, 0, -3});
    // The goals lie on alternate sides of the forest, beyond its edges at x -20 and 20, so each
    // walk crosses it.
    for (const Vector3 goal : {Vector3{-23, 0, 22}, {23, 0, 4}, {-22, 0, 9}, {22, 0, 23}}) {
        agent->SetDestination(goal);
        // The time allowed is that of the straight line at full speed plus 35 percent for detours
        // and for speeding up.
        Run(RoundToInt(1.35f * Missing(agent, goal) / agent->Speed() * 60));
        EXPECT_LE(Missing(agent, goal), 0.05f);
    }
}

TEST_F(Playground, ATerrainCarriesWalkersAndAgentsButItsWaterDoesNot) {
    files->Add("models/Test.model",
               "terrain Vale size=40,40 color=#ffffff rock=#888888 shallows=#88ccff depths=#0044aa\n"
               "  drifts 0.3 4\n  raise 1.5 8,0 r=2 edge=5\n  water -0.3 0,12 r=4\n");
    const auto terrain =
        Spawn<Terrain>("Vale", R"({"Terrain": {"model": "Vale"}, "MeshCollider": {}, "NavMeshSurface": {}})");
    const auto onGround = [&](Vector3 point) { return point.WithY(terrain->HeightAt(point)); };
    // The ray goes down to y -0.4, past the water's surface at -0.3, and hits nothing.
    EXPECT_FALSE(Physics::Raycast({0, 5, 12}, -Vector3::Up, 5.4f));

    terrain->Owner().GetComponent<NavMeshSurface>()->Build();
    const Vector3 goal = NavMesh::SamplePosition(onGround({12, 0, 0}), 1).value();
    const auto agent = Spawn<NavMeshAgent>("Settler", R"({"NavMeshAgent": {}})");
    const auto body = Spawn<RigidBody>("Hero", R"({"RigidBody": {"kinematic": true}})");
    agent->Warp(onGround({}));
    body->Owner().SetPosition(onGround({}));
    agent->SetDestination(goal);
    Run(300, [&] {
        // Moves only sideways, so staying on the ground over the rise is left to the physics. 300
        // steps of 0.05 make the 15 checked at the end.
        body->MovePosition(body->Owner().Position() + Vector3::Right * 0.05f);
        ASSERT_LT(Distance(body->Owner().Position(), onGround(body->Owner().Position())), 0.05f);
        ASSERT_LT(Distance(agent->Owner().Position(), onGround(agent->Owner().Position())), 0.25f);
    });
    EXPECT_NEAR(body->Owner().Position().X, 15, 1e-2);
    EXPECT_LE(Distance(agent->Owner().Position(), goal), 0.05f);
}

}  // namespace
}  // namespace Engine
