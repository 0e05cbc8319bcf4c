/*
 * Checks which enter and exit events colliders send, in which order, and what queries see between
 * frames. Listen turns each event into a text such as "Hero + Zone", with the listener's name
 * first, and Step runs the engine and hands over the texts gathered since the last call. The tests
 * move, resize, disable, reparent or destroy colliders between steps and compare the texts, so a
 * missing event fails as surely as a repeated one.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Playground.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

struct Triggers : Playground {
    // Only the hero's capsule is listened to from the start. Its child Reach is a second trigger
    // on the same body, heard only through the other colliders that a test listens to.
    Triggers() { Listen(*hero); }

    void Listen(Collider& collider) {
        // The handlers keep a copy of the name, so they need not ask the listening collider for it
        // later.
        const std::string name = collider.Owner().Name();
        collider.TriggerEnterListener().Subscribe(
            &collider, [this, name](Ref<Collider> other) { heard.push_back(name + " + " + other->Owner().Name()); });
        collider.TriggerExitListener().Subscribe(
            &collider, [this, name](Ref<Collider> other) { heard.push_back(name + " - " + other->Owner().Name()); });
    }

    // A zone has no body of its own. Its centre is 1 m above Reach, so a radius below 0.9 meets
    // the capsule at x = 0 but not Reach.
    Ref<SphereCollider> Zone(const std::string& name, float x, float radius = 1) {
        return Spawn<SphereCollider>(
            name, fmt::format(R"({{"position": [{}, 1, 0], "SphereCollider": {{"trigger": true, "radius": {}}}}})", x,
                              radius));
    }

    std::vector<std::string> Step() {
        Run(2);
        // Empties the list while returning it, so that each expectation covers only its own step.
        return std::exchange(heard, {});
    }

    std::vector<std::string> heard;
    Ref<Collider> hero = Spawn<Collider>("Hero", R"({"RigidBody": {"kinematic": true},
        "CapsuleCollider": {"center": [0, 1, 0], "radius": 0.35, "trigger": true},
        "children": [{"name": "Reach", "SphereCollider": {"trigger": true, "radius": 0.1}}]})");
};

TEST_F(Triggers, AWalkerSlidesAlongAWallIsSwallowedByAGrowingTriggerAndLeavesByTeleport) {
    SpawnFloor();
    Spawn("Wall", R"({"position": [0, 1, 1.5], "BoxCollider": {"size": [20, 2, 1]}})");
    // With radius 0 the trigger meets nothing until it is grown below.
    const auto fire = Zone("Fire", 9, 0);
    Listen(*fire);
    const auto body = hero->Owner().GetComponent<RigidBody>();
    Run(100, [&] { body->MovePosition(hero->Owner().Position() + Vector3{0.05f, 0, 0.05f}); });
    // The wall's face is at z = 1, so the capsule stops at 0.65, while 100 moves of 0.05 along it
    // still add up to 5.
    EXPECT_LT(Distance(hero->Owner().Position(), {5, 0, 0.65f}), 1e-3);
    heard.clear();

    // The fire's centre is 4.05 from the capsule's axis, which leaves 3.70 after its radius of
    // 0.35. So 3.6 falls short and 3.8 reaches.
    fire->SetRadius(3.6f);
    EXPECT_THAT(Step(), IsEmpty());
    fire->SetRadius(3.8f);
    EXPECT_THAT(Step(), ElementsAre("Hero + Fire", "Fire + Hero"));
    hero->Owner().SetPosition({-30, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("Hero - Fire", "Fire - Hero"));
}

TEST_F(Triggers, ExitsComeBeforeEntersAndEachInTheOrderOfEnabling) {
    // The names are out of alphabetical order, so sorting by name would show up in the expected
    // lists. Both groups are created before the first step, the far one first.
    for (const char* name : {"C", "A", "B"}) Zone(name, 10);
    for (const char* name : {"Z", "Y"}) Zone(name, 0);
    EXPECT_THAT(Step(), ElementsAre("Hero + Z", "Hero + Y"));
    hero->Owner().SetPosition({10, 0, 0});
    EXPECT_THAT(Step(), ElementsAre("Hero - Z", "Hero - Y", "Hero + C", "Hero + A", "Hero + B"));
}

TEST_F(Triggers, DisablingAndDestroyingSendNoExitButShrinkingDoes) {
    const auto zone = Zone("Zone", 0);
    EXPECT_THAT(Step(), ElementsAre("Hero + Zone"));
    // A disabled zone forgets its contacts in silence, so enabling it again counts as a fresh
    // enter.
    zone->SetEnabled(false);
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_FALSE(zone->Bounds());
    zone->SetEnabled(true);
    EXPECT_THAT(Step(), ElementsAre("Hero + Zone"));
    // Off and on within one frame still ends the old contact: a new enter comes, without an exit.
    zone->Owner().SetActive(false);
    zone->Owner().SetActive(true);
    EXPECT_THAT(Step(), ElementsAre("Hero + Zone"));
    // A collider shrunk to nothing stays enabled, so here the exit is sent.
    zone->SetRadius(0);
    EXPECT_THAT(Step(), ElementsAre("Hero - Zone"));
    zone->SetRadius(1);
    EXPECT_THAT(Step(), ElementsAre("Hero + Zone"));
    zone->Owner().Destroy();
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Triggers, TheWalkersOwnSideFollowsTheSameRules) {
    const auto zone = Zone("Zone", 0, 0.8f);
    Listen(*zone);
    const auto both = [](const char* sign) {
        // The order is left open, because switching the hero off and on changes which of the two
        // was enabled last.
        return UnorderedElementsAre(fmt::format("Hero {} Zone", sign), fmt::format("Zone {} Hero", sign));
    };
    EXPECT_THAT(Step(), both("+"));
    hero->Owner().SetActive(false);
    EXPECT_THAT(Step(), IsEmpty());
    hero->Owner().SetActive(true);
    EXPECT_THAT(Step(), both("+"));
    // Disabling just the collider acts like deactivating its object, even if it is undone before
    // the next frame.
    hero->SetEnabled(false);
    hero->SetEnabled(true);
    EXPECT_THAT(Step(), both("+"));

    zone->Owner().SetPosition({20, 1, 0});
    EXPECT_THAT(Step(), both("-"));
    zone->Owner().SetPosition({0.5f, 1, 0});
    EXPECT_THAT(Step(), both("+"));
    hero->Owner().Destroy();
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Triggers, SceneryCountsOnlyOnceItIsOnABody) {
    Listen(*Zone("Zone", 20));
    const auto crate = Spawn("Crate", R"({"position": [20, 1, 0], "BoxCollider": {}})");
    const auto cart = Spawn("Cart", R"({"RigidBody": {"kinematic": true}})");
    EXPECT_THAT(Step(), IsEmpty());
    // The crate gets no body itself: being below the cart's body is enough to make it count.
    crate->SetParent(cart);
    EXPECT_THAT(Step(), ElementsAre("Zone + Crate"));
    // The crate is 20 m from the cart's centre, so a quarter turn swings it far out of the zone.
    cart->SetEulerAngles({0, 90, 0});
    EXPECT_THAT(Step(), ElementsAre("Zone - Crate"));
}

TEST_F(Triggers, AMovingTriggerWithoutABodyMeetsOnlyWhatIsOnOne) {
    const auto zone = Zone("Zone", 30);
    Listen(*zone);
    Spawn("Crate", R"({"position": [20, 1, 0], "BoxCollider": {}})");
    Spawn("Mark", R"({"position": [10, 1, 0], "SphereCollider": {"trigger": true}})");
    std::vector<std::string> swept;
    // The zone passes the crate and the mark, which have no bodies, unheard. Half-metre steps land
    // exactly on x = 0, the one stop where it touches Reach: at 0.5 the centres are 1.12 apart,
    // and the radii add up to 1.1.
    for (float x = 30; x >= -10; x -= 0.5f) {
        zone->Owner().SetPosition({x, 1, 0});
        std::ranges::copy(Step(), std::back_inserter(swept));
    }
    EXPECT_THAT(
        swept, ElementsAre("Hero + Zone", "Zone + Hero", "Zone + Reach", "Zone - Reach", "Hero - Zone", "Zone - Hero"));
}

TEST_F(Triggers, AMovingOrScaledTriggerIsHeardOnceOnEnteringAndOnceOnLeaving) {
    const auto zone =
        Spawn<Collider>("Zone", R"({"position": [10, 0.5, 0], "SphereCollider": {"trigger": true, "radius": 0.5}})");
    Listen(*zone);
    std::vector<std::string> swept;
    for (float x = 6; x <= 14; x += 0.25f) {
        hero->Owner().SetPosition({x, 0, 0});
        std::ranges::copy(Step(), std::back_inserter(swept));
    }
    EXPECT_THAT(
        swept, ElementsAre("Hero + Zone", "Zone + Hero", "Zone + Reach", "Zone - Reach", "Hero - Zone", "Zone - Hero"));

    // The radius grows to 5 while the hero stands 4 m away, so the zone takes in both of its
    // colliders without moving.
    zone->Owner().SetLocalScale(Vector3::One * 10);
    EXPECT_THAT(Step(), ElementsAre("Hero + Zone", "Zone + Hero", "Zone + Reach"));
    // A contact that lasts is not reported again.
    EXPECT_THAT(Step(), IsEmpty());
    zone->Owner().SetLocalScale(Vector3::One);
    EXPECT_THAT(Step(), ElementsAre("Hero - Zone", "Zone - Hero", "Zone - Reach"));
}

TEST_F(Triggers, WhatChangesWithAMoveInTheSameFrameIsTakenToo) {
    const auto zone = Zone("Zone", 20);
    Listen(*zone);
    const auto cart = Spawn("Cart", R"({"position": [30, 0, 0], "RigidBody": {"kinematic": true}})");
    const auto crate = Spawn<BoxCollider>("Crate", R"({"position": [0, 1, 5], "BoxCollider": {}})");
    // Leaves out triggers, so the zone itself is never found.
    const auto found = [](Vector3 at) {
        return Physics::OverlapSphere(at, 0.1f, LayerMask::All(), TriggerQuery::Ignore);
    };
    EXPECT_THAT(Step(), IsEmpty());

    crate->Owner().SetPosition({20, 1, 0});
    // Both changes fall in one frame: the crate must be judged at its new place and as part of the
    // cart's body.
    crate->Owner().SetParent(cart);
    EXPECT_THAT(Step(), ElementsAre("Zone + Crate"));
    crate->Owner().SetPosition({23, 1, 0});
    EXPECT_THAT(Step(), ElementsAre("Zone - Crate"));
    crate->Owner().SetPosition({24, 1, 0});
    // Centred at 24 with a size of 7, the crate spans 20.5 to 27.5. It reaches the zone, which
    // ends at 21, and the query below finds its far end before another frame has run.
    crate->SetSize(Vector3::One * 7);
    EXPECT_THAT(found({27.4f, 1, 0}), ElementsAre(crate));
    EXPECT_THAT(Step(), ElementsAre("Zone + Crate"));

    crate->Owner().SetParent({});
    // The crate still overlaps the zone. It leaves because it no longer belongs to a body.
    crate->Owner().SetPosition({20.5f, 1, 0});
    EXPECT_THAT(Step(), ElementsAre("Zone - Crate"));
    crate->Owner().SetPosition({21, 1, 0});
    crate->Owner().AddComponent<RigidBody>()->SetKinematic(true);
    EXPECT_THAT(Step(), ElementsAre("Zone + Crate"));
    crate->SetSize(Vector3::One);
    crate->Owner().SetPosition({20, 1, 0});
    // Smaller and moved, but still inside: no event may come from the change itself.
    EXPECT_THAT(Step(), IsEmpty());
    EXPECT_THAT(found({21.4f, 1, 0}), IsEmpty());
}

TEST_F(Triggers, AColliderLeavesTheTriggersItsBodyBroughtItIntoWhenItLosesTheBodyOrCollapses) {
    const auto zone = Zone("Zone", 20, 2);
    Listen(*zone);
    const auto cart = Spawn("Cart", R"({"position": [20, 0, 0], "RigidBody": {"kinematic": true}})");
    const auto crate = Spawn<BoxCollider>("Crate", R"({"position": [20, 1, 0], "BoxCollider": {}})");
    crate->Owner().SetParent(cart);
    EXPECT_THAT(Step(), ElementsAre("Zone + Crate"));
    // Nothing moves here, and the loss of the body alone ends the contact.
    crate->Owner().SetParent({});
    EXPECT_THAT(Step(), ElementsAre("Zone - Crate"));
    crate->Owner().SetParent(cart);
    EXPECT_THAT(Step(), ElementsAre("Zone + Crate"));
    crate->SetSize(Vector3::Zero);
    EXPECT_THAT(Step(), ElementsAre("Zone - Crate"));
    crate->SetSize(Vector3::One);
    EXPECT_THAT(Step(), ElementsAre("Zone + Crate"));
    // Destroying the cart takes the crate with it and sends no exit. Moving the zone afterwards
    // must not bring up the lost contact.
    cart->Destroy();
    EXPECT_THAT(Step(), IsEmpty());
    zone->Owner().SetPosition({21, 1, 0});
    EXPECT_THAT(Step(), IsEmpty());
}

TEST_F(Triggers, HandlersMayDestroyDisableAndCreateColliders) {
    const auto first = Zone("First", 0, 0.5f);
    const auto destroyed = Zone("Destroyed", 0, 0.5f);
    const auto disabled = Zone("Disabled", 0, 0.5f);
    Zone("Last", 0, 0.5f);
    // Runs in the middle of sending events, so the colliders it removes must drop out of those
    // still to be sent, and the new one must be met within the same Step.
    first->TriggerEnterListener().Subscribe(&*first, [&] {
        destroyed->Owner().DestroyImmediate();
        disabled->SetEnabled(false);
        Zone("New", 0, 0.5f);
        hero->Owner().SetPosition({0.1f, 0, 0});
        // The four are First, Last, New and the hero's capsule. The destroyed and the disabled
        // zone are gone from queries at once.
        EXPECT_EQ(Physics::OverlapSphere({0, 1, 0}, 0.1f).size(), 4);
        first->Owner().DestroyImmediate();
    });
    EXPECT_THAT(Step(), ElementsAre("Hero + First", "Hero + Last", "Hero + New"));
}

TEST_F(Triggers, ComponentsOnBothObjectsAreCalled) {
    struct Counter : Component {
        void OnTriggerEnter(Collider&) override { ++Inside; }
        void OnTriggerExit(Collider&) override { --Inside; }
        int Inside = 0;
    };
    const auto zone = Zone("Zone", 0, 2);
    const auto onZone = zone->Owner().AddComponent<Counter>();
    const auto onHero = hero->Owner().AddComponent<Counter>();
    Step();
    // The zone counts the capsule and Reach. The hero counts the zone once, since what Reach meets
    // is not passed up to its parent.
    EXPECT_EQ(std::pair(onZone->Inside, onHero->Inside), std::pair(2, 1));
    zone->SetCenter({0, 0, 9});
    Step();
    EXPECT_EQ(std::pair(onZone->Inside, onHero->Inside), std::pair(0, 0));
}

TEST_F(Triggers, QueriesSeeChangesAtOnceAndHonourLayersAndTriggers) {
    const auto zone = Zone("Zone", 3);
    const auto rock = Spawn<Collider>("Rock", R"({"layer": "Hurdle", "position": [6, 1, 0], "BoxCollider": {}})");
    // The centre's z of 1, scaled by -2 and turned by 90 degrees, puts the box at x = 10. It is 2
    // deep there, so its near face is at 9.
    const auto wall = Spawn<BoxCollider>("Wall", R"({"position": [12, 1, 0], "rotation": 90, "scale": [1, 1, -2],
                                                     "BoxCollider": {"center": [0, 0, 1]}})");
    const auto cast = [](LayerMask layers, TriggerQuery triggers) {
        // The direction has length 5, yet distances are expected in metres. The ray starts within
        // the hero's trigger capsule, which it does not hit from inside.
        return Physics::Raycast({0, 1, 0}, {5, 0, 0}, 20, layers, triggers).value_or(RaycastHit{});
    };
    EXPECT_EQ(cast(LayerMask::All(), TriggerQuery::Include).Collider, zone);
    EXPECT_EQ(cast(LayerMask::All(), TriggerQuery::Ignore).Collider, rock);
    EXPECT_NEAR(cast(LayerMask::Of({"Default"}), TriggerQuery::Ignore).Distance, 9, 1e-4);
    // The depth becomes 3 * 2 = 6 around x = 10, from 7 to 13. No frame runs between the change
    // and the queries.
    wall->SetSize({1, 1, 3});
    EXPECT_NEAR(cast(LayerMask::Of({"Default"}), TriggerQuery::Ignore).Distance, 7, 1e-4);
    EXPECT_NEAR(wall->Bounds()->Max.X, 13, 1e-4);

    EXPECT_THAT(Physics::OverlapSphere({5, 1, 0}, 1.5f), ElementsAre(zone, rock));
    EXPECT_THAT(Physics::OverlapSphere({5, 1, 0}, 1.5f, LayerMask::All(), TriggerQuery::Ignore), ElementsAre(rock));
}

}  // namespace
}  // namespace Engine
