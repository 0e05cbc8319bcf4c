#include <gmock/gmock.h>

#include "base/Sequences.h"
#include "buildings/core/BuildingBehaviour.h"
#include "buildings/core/BuildingNpcPositionBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/Template.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "settlers/NpcBehaviour.h"
#include "support/Game.h"
#include "support/Shots.h"

// The settlers of the town that we ship.

namespace Borea {

namespace {

using enum NpcState;

class Home : public testing::Test {
protected:
    Home() { Play.RestartWith(BuildEverything); }

    Shared<Npc> Record(const std::string& id) const { return Play.State()->FindNpc(id); }
    void AwaitState(const std::string& id, NpcState state) {
        Play.WaitUntil([&] { return Record(id)->State == state; }, 30);
    }
    static Ref<NpcBehaviour> Settler(const std::string& id) {
        return FirstOrDefault(Scenes::FindComponents<NpcBehaviour>(Inactive::Include),
                              [&](const Ref<NpcBehaviour>& npc) { return npc->Id() == id; });
    }
    static Vector3 PositionOf(const std::string& id) { return Settler(id)->Owner().Position(); }
    static Ref<LineRenderer> RopeOf(const std::string& id) {
        return Settler(id)->Owner().Find("Rope")->GetComponent<LineRenderer>();
    }
    void Give(CollectableType type, int amount) {
        Play.Store().Dispatch(InventoryUpdated{
            InventoryType::Character, UpdateType::Add, ResourceSourceType::Npc, {Collectable::Of(type, amount)}});
    }

    Game Play;
};

// A settler who stops short of its place never counts as standing there, and walks to it again and again.
TEST_F(Home, EveryPlaceOfEveryBuildingLiesOnTheMesh) {
    int places = 0;
    for (const Ref<BuildingBehaviour>& building : Scenes::FindComponents<BuildingBehaviour>(Inactive::Include)) {
        for (const Ref<BuildingNpcPositionBehaviour>& place : building->NpcPositions()) {
            const Vector3 at = place->Owner().Position();
            const std::optional<Vector3> onMesh = NavMesh::SamplePosition(at, 1);
            ASSERT_TRUE(onMesh) << place->Owner().Path();
            EXPECT_LT(Distance(onMesh->WithY(0), at.WithY(0)), 0.005f) << place->Owner().Path();
            ++places;
        }
    }
    EXPECT_GT(places, 10);
}

// Old saves are given the potion maker and the archaeologist where the town has them: frozen where they are found, and
// then at work, at the door of their own building.
TEST_F(Home, TheNewcomersOfOldSavesStandWhereTheTownHasThem) {
    const auto firstPlace = [](const std::string& id) {
        const Ref<BuildingBehaviour> building =
            FirstOrDefault(Scenes::FindComponents<BuildingBehaviour>(Inactive::Include),
                           [&](const Ref<BuildingBehaviour>& each) { return each->Id() == id; });
        return building->NpcPositions().front()->Owner().Position().WithY(0);
    };
    EXPECT_LT(Distance(firstPlace("potions-factory"), Vector3{34.17f, 0, 0.85f}), 0.01f);
    EXPECT_LT(Distance(firstPlace("archaeological-tent"), Vector3{12.38f, 0, 15.24f}), 0.01f);
    EXPECT_LT(Distance(PositionOf("potion-maker").WithY(0), Vector3{-15.25f, 0, 16.21f}), 0.01f);
    EXPECT_LT(Distance(PositionOf("archaeologist").WithY(0), Vector3{38.91f, 0, -10.14f}), 0.01f);
}

// The far rings are shut by what the game has: the station's by the stream until the bridge is built, the outcrop's by
// fallen rock. Hurdles block only near the view, so each is looked at from beside it.
TEST_F(Home, TheStreamAndTheScreeCloseTheirRings) {
    const auto reaches = [&](Vector3 from, Vector3 to) {
        Play.WalkTo(from, {.Within = 0.5f});
        Play.Wait(1);
        return NavMesh::CalculatePath(from, to).Status == NavMeshPathStatus::PathComplete;
    };
    const Vector3 belowTheBridge{29.6f, 0, 17.4f}, atTheStation{42.6f, 0, 17.9f};
    EXPECT_TRUE(reaches(belowTheBridge, atTheStation)) << "over the bridge";
    EXPECT_TRUE(reaches({37.6f, 0, -6}, {36, 0, -7.5f})) << "up to the scree";
    EXPECT_FALSE(reaches({37.6f, 0, -6}, {40, 0, -11})) << "but not through it";

    Play.RestartWith([](World::Builder& world) {
        world.Buildings = Replacing(
            world.Buildings, With(world.Build()->FindBuilding("bridge"), &Building::State, BuildingState::Locked));
    });
    EXPECT_FALSE(reaches(belowTheBridge, atTheStation)) << "its footing bars the way";
}

TEST_F(Home, TheSmithIsDraggedToTheBonfireAndThaws) {
    Play.WalkTo("smith", {.Within = 1.4f});
    Play.Wait(1);
    EXPECT_EQ(Record("smith")->State, Frozen) << "without a rope";
    EXPECT_TRUE(Play.IsVisible("smith/Thought"));

    Give(CollectableType::Rope, 1);
    AwaitState("smith", Roped);
    EXPECT_EQ(Play.Held(CollectableType::Rope), 0);
    EXPECT_TRUE(RopeOf("smith")->IsActiveAndEnabled());

    const Vector3 start = PositionOf("smith");
    Play.WalkTo({8, 0, -4});
    Play.Wait(1);
    EXPECT_GT(Distance(PositionOf("smith"), start), 3) << "the block follows";
    EXPECT_LT(Distance(PositionOf("smith"), Play.Player()->Position()), 3);

    Play.WalkTo({-2, 0, -3}, {.Until = [&] { return Record("smith")->State == Delivered; }});
    AwaitState("smith", Delivered);
    EXPECT_FALSE(RopeOf("smith")->IsActiveAndEnabled());
    EXPECT_LT(Distance(PositionOf("smith"), Vector3::Zero), 1.55f);
    const double delivered = Play.App().Time().Now;
    Play.WaitUntil([&] { return Play.IsVisible("smith/Smile"); }, 5);
    EXPECT_NEAR(Play.App().Time().Now - delivered, 2, 0.1) << "the ice melts";
    AwaitState("smith", Idle);
    EXPECT_EQ(Play.Resolve<IUserService>().Latest()->Properties<Properties>()->InterstitialsCounter, 0)
        << "a new player's first rescue is followed by no advert";
    Play.WaitUntil([&] { return Record("smith")->CurrentLocationId == "smithy"; }, 60);

    Play.Restart();
    EXPECT_EQ(Record("smith")->State, Idle);
    EXPECT_EQ(Record("smith")->Building->Id, "smithy");
    EXPECT_EQ(Play.State()->FindBuilding("smithy")->NpcIndices[0]->NpcId, "smith");
}

TEST_F(Home, TheHungryQueueUpInALineAtTheCounter) {
    for (const char* id : {"villager-1", "villager-2", "villager-3"}) {
        Play.Store().Dispatch(NpcUpdated{With(Record(id), &Npc::State, Idle)});
    }
    Play.Store().Dispatch(CounterAdded{});
    Play.Store().Dispatch(HungerAdded{});
    Play.Store().Dispatch(HungerUpdated{0.1f});
    Play.WaitUntil(
        [&] {
            return CountIf(Play.State()->Npc, [](const Shared<Npc>& npc) {
                       return npc->CurrentLocationId == "counter" && npc->NextLocationId == "counter";
                   }) == 3;
        },
        120);  // the third order waits until hunger has run out, and one villager sleeps in the dormitory

    const auto queue = Filter(Play.State()->FindBuilding("counter")->NpcIndices,
                              [](const Shared<NpcIndex>& slot) { return !slot->NpcId.empty(); });
    ASSERT_EQ(queue.size(), 3u);
    for (int place = 0; place < 3; ++place) {
        EXPECT_EQ(queue[place]->Weight, place);
        EXPECT_EQ(Record(queue[place]->NpcId)->CurrentLocationWeight, place);
        EXPECT_LT(Distance(PositionOf(queue[place]->NpcId), AsVector3(queue[place]->Position)), 0.06f);
    }
    Play.WalkTo(AsVector3(queue[1]->Position) + Vector3{-2.5f, 0, 0}, {.Within = 0.5f});
    KeepShot(Play, "home-counter-queue");
}

// A look's clips make the sounds of its moments: a settler's cure, and a sled dog's bark as it takes the traces.
TEST_F(Home, ALooksClipsMakeTheSoundsOfTheCureAndOfTheTraces) {
    std::vector<std::string> played;
    const Subscription listening = Play.Resolve<IMultiChannelAudioService>().PlayAudioListener().Subscribe(
        [&](AudioTrackType track) { played.push_back(NameOf(track)); });
    const auto heard = [&](std::string_view sound) {
        return std::ranges::any_of(played, [&](const std::string& name) { return name.starts_with(sound); });
    };
    const auto smith = Template::Load("Settlers/Smith").Instantiate()->GetComponent<Animator>();
    const auto dog = Template::Load("Settlers/Dog").Instantiate()->GetComponent<Animator>();

    smith->SetInteger("Sick", 1);
    Play.Wait(2);
    EXPECT_FALSE(heard("ElixirUsing"));
    smith->SetInteger("Sick", 0);
    Play.Wait(1);
    EXPECT_TRUE(heard("ElixirUsing")) << "well again";

    EXPECT_FALSE(heard("HappyDog"));
    dog->SetBool("Working", true);
    Play.Wait(1.5);
    EXPECT_TRUE(heard("HappyDog")) << "in harness";
    played.clear();
    Play.Wait(3);
    EXPECT_FALSE(heard("HappyDog")) << "once, not at every pull";
}

// The first pickaxe does not break the thicker ice of the villagers out of town: the bubble says so, and a tap shows
// the smithy, where the pickaxe is made stronger.
TEST_F(Home, IceTooThickForThePickaxeSendsThePlayerToTheSmithy) {
    Give(CollectableType::Rope, 2);
    Play.WalkTo("villager-5", {.Within = 1.4f});
    Play.Wait(1);
    EXPECT_EQ(Record("villager-5")->State, Frozen);
    EXPECT_EQ(Play.TextOf("villager-5/Thought"), "Lvl\u00A02");
    KeepShot(Play, "home-ice-too-thick");

    Play.Tap("villager-5/Thought");
    Play.WaitUntil([&] { return !Game::FindAll("Render/Arrow").empty(); }, 3);
    Play.Wait(1.2);
    const Vector3 arrow = Game::FindAll("Render/Arrow").front()->Position();
    const Vector3 smithy = Play.FindInWorld("smithy")->Position();
    EXPECT_LT(Distance(arrow.WithY(0), smithy.WithY(0)), 3) << "the camera shows the smithy";
    EXPECT_EQ(Play.Held(CollectableType::Rope), 2);
}

// A settler in the ice takes the rope only when nothing solid stands between it and the character. Nothing does,
// wherever in its area the character can stand, so a player never waits by one for no reason that shows.
TEST_F(Home, EverySettlerInTheIceSeesTheCharacterWhereverItCanStandByIt) {
    const Vector3 sight = Vector3::Up * 0.3f;
    const LayerMask sightLayers = LayerMask::Of({"Default"});
    int tried = 0;
    for (const Shared<Npc>& npc : Play.State()->Npc) {
        if (npc->State != Frozen || npc->Locality != LocalityType::Home) continue;
        const Ref<NpcBehaviour> settler = Settler(npc->Id);
        const Vector3 at = settler->Owner().Position();
        const auto isOwn = [&](const Ref<Collider>& collider) {
            return collider->Owner().Tag() == "Npc" || collider->Owner().Tag() == "Character" ||
                   collider->Owner().IsChildOf(settler->Owner());
        };
        for (const float reach : {0.9f, 1.2f, 1.5f, 1.75f}) {
            for (int step = 0; step < 24; ++step) {
                const float angle = static_cast<float>(step) * 15;
                const Vector3 stand = at + Quaternion::Euler({0, angle, 0}) * Vector3::Forward * reach;
                const auto solids =
                    Physics::OverlapSphere(stand + Vector3::Up * 0.9f, 0.35f, LayerMask::All(), TriggerQuery::Ignore);
                if (!std::ranges::all_of(solids, isOwn)) continue;
                ++tried;
                const Vector3 way = stand - at;
                const auto hit =
                    Physics::Raycast(at + sight, way + sight, way.Magnitude(), sightLayers, TriggerQuery::Ignore);
                EXPECT_FALSE(hit) << npc->Id << " cannot see " << reach << " m away at " << angle << " degrees, behind "
                                  << hit->Collider->Owner().Path();
            }
        }
    }
    EXPECT_GT(tried, 1000);
}

}  // namespace

}  // namespace Borea
