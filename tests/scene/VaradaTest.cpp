#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "base/Sequences.h"
#include "engine/animation/Animator.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "settlers/NpcBehaviour.h"
#include "settlers/scripts/NpcRoutineBehaviour.h"
#include "settlers/views/NpcViewBehaviour.h"
#include "support/Shots.h"
#include "support/TheRoad.h"
#include "support/Tuning.h"

// The second town as a player finds it: reached by the road from Home, with its buildings and its people.

namespace Borea {
namespace {

using enum CollectableType;

struct Place {
    const char* Id;
    BuildingType Type;
    BuildingState State;
};

/// What a new player finds: the circus and its trailer come later, and the gate out of town is always open.
const Place Places[] = {
    {"varada-saloon", BuildingType::VaradaSaloon, BuildingState::Idle},
    {"varada-church", BuildingType::VaradaChurch, BuildingState::Idle},
    {"varada-sheriff-office", BuildingType::VaradaSheriffOffice, BuildingState::Idle},
    {"varada-trading-post", BuildingType::VaradaTradingPost, BuildingState::Idle},
    {"varada-circus", BuildingType::VaradaCircus, BuildingState::Locked},
    {"varada-circus-trailer", BuildingType::VaradaCircusTrailer, BuildingState::Locked},
    {"exit-point-varada", BuildingType::ExitPoint, BuildingState::Active},
};

struct Person {
    const char* Id;
    NpcType Type;
};

const Person People[] = {
    {"varada-mayor", NpcType::VaradaMayor},
    {"varada-barman", NpcType::VaradaBarman},
    {"varada-sheriff", NpcType::VaradaSheriff},
    {"varada-shopkeeper", NpcType::VaradaTrader},
    {"varada-ringmaster", NpcType::VaradaCircusDirector},
    {"varada-villager-1", NpcType::Villager},
    {"varada-villager-2", NpcType::Villager},
    {"varada-villager-3", NpcType::Villager},
    {"varada-villager-4", NpcType::Villager},
    {"varada-villager-5", NpcType::Villager},
};

/// One quest, still to be done in Varada, so that the store's rows are open.
constexpr std::string_view OneQuest = R"({"progress": {"quests": [{"id": "meet-the-mayor", "actionType": "talk",
    "locality": "varada", "targetValueType": "npc", "targetValue": "varada-mayor", "focusObjectType": "none",
    "focusObjectId": ""}]}})";

class Varada : public testing::Test {
protected:
    /// A player for whom the road is open takes it with the button, as the game offers it.
    /// The quest line of the patch is taken up at the given quest, if one is given, before the road.
    explicit Varada(std::string_view patch = OneQuest, const std::string& questId = {}) : game{Tuned(patch)} {
        if (!questId.empty()) Reach(questId);
        TakeTheRoadByItsButton(game);
        game.Wait(2);
    }

    static Ref<NpcBehaviour> Settler(const std::string& id) {
        return FirstOrDefault(Scenes::FindComponents<NpcBehaviour>(Inactive::Include),
                              [&](const Ref<NpcBehaviour>& npc) { return npc->Id() == id; });
    }
    static bool Shows(const std::string& id) {
        const Ref<NpcBehaviour> npc = Settler(id);
        return npc && npc->View()->Owner().ActiveInHierarchy();
    }
    void Reach(const std::string& questId) const {
        game.Store().Dispatch(JournalForceUpdated{Share(Journal{JournalState::Progress, questId})});
    }

    BuildingState StateOf(const std::string& id) const { return OrBlank(game.State()->FindBuilding(id)).State; }

    /// With a shot folder set, the screen is kept there under this name. Either way the frame is drawn and
    /// what it cost is returned.
    Engine::FrameStatistics Shoot(const std::string& name) {
        const Engine::Bitmap picture = game.Screenshot();
        KeepShot(picture, name);
        return game.App().Instance<Engine::FrameRenderer>().Statistics();
    }

    Game game;
};

TEST_F(Varada, ATravellerMeetsEveryBuildingAndEveryoneInIt) {
    ASSERT_EQ(game.State()->Locality, LocalityType::Varada);
    for (const Place& place : Places) {
        const Shared<Building> building = game.State()->FindBuilding(place.Id);
        ASSERT_TRUE(building) << place.Id;
        EXPECT_EQ(building->Type, place.Type) << place.Id;
        EXPECT_EQ(building->State, place.State) << place.Id;
    }
    for (const Person& person : People) {
        const Shared<Npc> npc = game.State()->FindNpc(person.Id);
        ASSERT_TRUE(npc) << person.Id;
        EXPECT_EQ(npc->Type, person.Type) << person.Id;
        EXPECT_EQ(npc->Locality, LocalityType::Varada) << person.Id;
        EXPECT_EQ(npc->State, NpcState::Idle) << person.Id;
    }
    EXPECT_FALSE(Shows("varada-ringmaster")) << "not before his trailer";

    // The arrival, in the game's own camera: within what a phone draws in a frame.
    const Engine::FrameStatistics arrival = Shoot("varada-arrival.png");
    EXPECT_LE(arrival.DrawCalls, 250);
    EXPECT_LE(arrival.Triangles, 200'000);

    for (const char* id :
         {"varada-trading-post", "varada-saloon", "varada-church", "varada-sheriff-office", "exit-point-varada"}) {
        game.WalkTo(id, {.Within = 2.5f});
    }
    // Turned to the square, the houses with a room still take the traveller in, and lift their roofs.
    for (const std::string house : {"VaradaSaloon", "VaradaChurch", "VaradaSheriffOffice"}) {
        EXPECT_TRUE(game.FindInWorld(house + "/Roof")) << house;
        game.WalkTo(house + "/Places/Room");
        EXPECT_FALSE(game.FindInWorld(house + "/Roof")) << house;
        EXPECT_EQ(OrBlank(game.State()->Character->Building).Inside, true) << house;
        Shoot("varada-inside-" + house + ".png");
        game.WalkTo(house + "/Forecourt");
    }
    for (const Person& person : People) {
        if (person.Type == NpcType::VaradaCircusDirector) continue;
        EXPECT_TRUE(Shows(person.Id)) << person.Id;
        game.WalkTo(person.Id, {.Within = 1.5f});
        game.Wait(0.6);
        EXPECT_FALSE(game.IsVisible(std::string(person.Id) + "/Thought")) << person.Id << " wants nothing of Home";
    }
    const Engine::FrameStatistics square = Shoot("varada-square.png");
    EXPECT_LE(square.DrawCalls, 250);
    EXPECT_LE(square.Triangles, 200'000);

    // The store trades with anyone who steps up: its goods are those that the town's repairs take.
    game.WalkTo("VaradaTradingPost/Entrance");
    game.WaitUntil([&] { return game.CanTap("TradeButton/Button"); }, 3);
    Shoot("varada-store.png");
    Give(game, Soft, 40 - game.Held(Soft));
    const int planks = game.Held(Plank);
    game.Tap("TradeButton/Button");
    game.WaitUntil([&] { return game.IsVisible("TraderOverlay"); }, 5);
    game.Wait(0.5);
    EXPECT_TRUE(game.IsVisible("TraderOverlay/varada-trade-nails"));
    EXPECT_FALSE(game.IsVisible("TraderOverlay/trade-rope")) << "Home's post keeps its own goods";
    game.Tap("TraderOverlay/varada-trade-planks/Trade/Go");
    game.Wait(0.6);
    EXPECT_EQ(game.Held(Soft), 0);
    game.Clock().Advance(TimeSpan::FromSeconds(61));
    game.WaitUntil([&] { return game.CanTap("TraderOverlay/varada-trade-planks/Progress/Claim"); }, 3);
    game.Tap("TraderOverlay/varada-trade-planks/Progress/Claim");
    game.WaitUntil([&] { return game.Held(Plank) == planks + 5; }, 5);
}

// A station that cannot be stood on keeps its walker walking: every one is reached, and nobody stands still.
TEST_F(Varada, EveryStationOfThePeoplesRoundsIsReached) {
    const auto stations = Game::FindFirst("People/Stations")->Children();
    const auto walkers = Scenes::FindComponents<NpcRoutineBehaviour>();
    ASSERT_GE(walkers.size(), 5u);
    std::set<std::string> reached;
    std::map<const SceneObject*, std::set<std::string>> stood;
    game.WaitUntil(
        [&] {
            for (const Ref<NpcRoutineBehaviour>& walker : walkers) {
                for (const Ref<SceneObject>& station : stations) {
                    if (Distance(walker->Owner().Position(), station->Position()) > 0.1f) continue;
                    reached.insert(station->Name());
                    stood[&walker->Owner()].insert(station->Name());
                }
            }
            return reached.size() == stations.size() &&
                   All(walkers, [&](const auto& walker) { return stood[&walker->Owner()].size() >= 2; });
        },
        240);
}

// What the fire leaves: the saloon stands broken, its barman is gone, and its sink mends it.
TEST_F(Varada, ABurntSaloonIsMendedAtItsSinkAndItsBarmanComesBack) {
    game.Store().Dispatch(EventApplied{Share(
        EventValue{.Id = "burn",
                   .ValuesString = "building:varada-saloon,building:varada-church,building:varada-sheriff-office"})});
    game.Wait(0.5);
    for (const char* id : {"varada-saloon", "varada-church", "varada-sheriff-office"}) {
        EXPECT_EQ(StateOf(id), BuildingState::Broken) << id;
    }
    EXPECT_FALSE(Shows("varada-sheriff"));
    EXPECT_FALSE(Shows("varada-barman"));
    EXPECT_FALSE(Shows("varada-villager-5")) << "who lodged there";
    EXPECT_TRUE(Shows("varada-mayor"));
    for (const char* id : {"varada-saloon-sink", "varada-church-sink", "varada-sheriff-office-sink"}) {
        game.Store().Dispatch(SinkUnlocked{id});
    }
    game.WalkTo(Vector3{0, 0, -0.5});
    game.Wait(1);
    Shoot("varada-burnt.png");

    game.WalkTo(Vector3{-3.4f, 0, 0.6f});
    game.Wait(1);
    Shoot("varada-saloon-sink.png");
    Give(game, Plank, 15);
    Give(game, Nail, 10);
    game.WalkTo("varada-saloon-sink", {.Until = [&] { return game.Held(Nail) == 0; }});
    game.WaitUntil([&] { return StateOf("varada-saloon") == BuildingState::Idle; }, 20);
    game.WaitUntil([] { return Shows("varada-barman") && Shows("varada-villager-5"); }, 3);
}

// The circus's plot waits empty in the east until its sink opens; then it is built there like any house.
TEST_F(Varada, TheCircusIsBuiltOnItsPlotAndItsRingmasterArrivesWithHisTrailer) {
    game.Store().Dispatch(SinkUnlocked{"varada-circus-sink"});
    game.WalkTo(Vector3{1, 0, -9});
    game.Wait(1);
    Shoot("varada-circus-plot.png");
    Give(game, Plank, 20);
    Give(game, Rope, 8);
    Give(game, Nail, 12);
    game.WalkTo("varada-circus-sink", {.Until = [&] { return game.Held(Nail) == 0; }});
    game.WaitUntil([&] { return Any(game.State()->Activities, Where(&Activity::Id, std::string("varada-circus"))); },
                   5);
    game.Clock().Advance(TimeSpan::FromSeconds(61));
    game.WaitUntil([&] { return StateOf("varada-circus") == BuildingState::Idle; }, 10);

    // The trailer comes as the quest line lets it; then its ringmaster stands beside it.
    const Shared<Building> trailer = game.State()->FindBuilding("varada-circus-trailer");
    game.Store().Dispatch(BuildingUpdated{With(trailer, &Building::State, BuildingState::Idle)});
    game.WaitUntil([] { return Shows("varada-ringmaster"); }, 3);
    game.WalkTo("varada-ringmaster", {.Within = 1.5f});
    game.Wait(2);
    Shoot("varada-circus.png");
}

// The horse looks about and crops by itself; each dog of the sledge's team sits or strains in its traces.
TEST_F(Varada, AHorseAndASledTeamStandInTown) {
    const auto horse = Game::FindFirst("Animals/Horse")->GetComponent<Animator>();
    std::set<std::string> moods;
    for (int second = 0; second < 60; ++second) {
        game.Wait(1);
        moods.insert(std::string(horse->CurrentState()));
    }
    EXPECT_GE(moods.size(), 3u) << "looking left and right, eating and resting";
    game.WalkTo(horse->Owner().Position() + Vector3{0, 0, -2.5f}, {.Within = 0.5f});
    game.Wait(1);
    Shoot("varada-horse.png");

    for (const char* dog : {"Team/Left", "Team/Right"}) {
        const Ref<SceneObject> object = Game::FindFirst(dog);
        const auto animator = object->GetComponent<Animator>();
        EXPECT_NE(animator->GetBool("Warming"), animator->GetBool("Working")) << dog;
        const auto& trace = object->Find("Trace")->GetComponent<LineRenderer>()->Points();
        ASSERT_EQ(trace.size(), 2u) << dog;
        EXPECT_LT(Distance(trace[0], object->Position()), 0.6f) << dog;
        EXPECT_LT(Distance(trace[1], Game::FindFirst("Team/Sledge/Lead")->Position()), 0.01f) << dog;
    }
    game.WalkTo(Game::FindFirst("Team/Sledge")->Position() + Vector3{-2.5f, 0, -1}, {.Within = 0.5f});
    game.Wait(1);
    Shoot("varada-sled-team.png");
}

/// The road west waits on the wolves of the trail at Home.
constexpr std::string_view TrailQuests = R"({"progress": {"quests": [
    {"id": "travel-varada", "actionType": "trigger", "locality": "varada", "targetValueType": "locality",
     "targetValue": "varada", "focusObjectType": "none", "focusObjectId": ""},
    {"id": "slay-wolves-trail", "actionType": "slain", "locality": "home", "targetValueType": "enemy",
     "targetValue": "wolf:2", "focusObjectType": "none", "focusObjectId": ""},
    {"id": "meet-the-mayor", "actionType": "talk", "locality": "varada", "targetValueType": "npc",
     "targetValue": "varada-mayor", "focusObjectType": "none", "focusObjectId": ""}]}})";

class VaradaTraveller : public Varada {
protected:
    VaradaTraveller() : Varada(TrailQuests, "travel-varada") {}
};

TEST_F(VaradaTraveller, WaitsInTownUntilTheTrailIsSafeAndThenLeavesByTheWesternGate) {
    bool chimed = false;
    const Subscription listening = game.Resolve<IMultiChannelAudioService>().PlayAudioListener().Subscribe(
        [&](AudioTrackType track) { chimed |= track == AudioTrackType::UpgradePopupShow; });
    // Arriving completes the road, and the line goes on to the trail's wolves.
    game.WaitUntil([&] { return game.State()->Journal->ActiveQuestId == "slay-wolves-trail"; }, 20);
    game.WaitUntil([] { return Shows("varada-traveller"); }, 3);
    game.Wait(5);
    const Vector3 waiting = Settler("varada-traveller")->Owner().Position();
    EXPECT_LT(Distance(waiting, Game::FindFirst("varada-traveller")->Position()), 0.5f);
    EXPECT_EQ(game.State()->FindNpc("varada-traveller")->State, NpcState::Idle);

    // The town's hunger is explained, with its chime, once its quests come so far.
    EXPECT_TRUE(chimed);
    if (game.IsVisible("HungerTutorialOverlay")) game.Tap("HungerTutorialOverlay/Close");
    // Seen from the street, between him and the gate.
    const Vector3 gate = Game::FindFirst("ExitPoint/Out")->Position();
    game.WalkTo(Vector3{-11.5f, 0, 2.2f}, {.Within = 0.5f});
    Reach("meet-the-mayor");
    bool shot = false;
    game.WaitUntil(
        [&] {
            const Ref<NpcBehaviour> traveller = Settler("varada-traveller");
            if (!shot && traveller && Distance(traveller->Owner().Position(), waiting) > 2) {
                Shoot("varada-traveller-leaves.png");
                shot = true;
            }
            return OrBlank(game.State()->FindNpc("varada-traveller")).State == NpcState::Destroyed;
        },
        40);
    EXPECT_TRUE(shot) << "he walked off";
    EXPECT_LT(Distance(Settler("varada-traveller")->Owner().Position().WithY(0), gate.WithY(0)), 0.6f);
    game.Wait(1);
    EXPECT_FALSE(Shows("varada-traveller"));
}

}  // namespace
}  // namespace Borea
