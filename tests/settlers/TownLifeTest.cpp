/*
 * Shows how settlers live once they are out of the ice: where each kind goes, how the registry
 * finds them, and how scripts tie a traveller to the quest line. Settlers are usually set to Idle
 * by hand, and the tests then wait for an arrival, an animation or a state. The Scripts tests move
 * the journal directly with Reach, or advance it by a real talk. The shaman's test rewrites the
 * saved user between restarts, and the last test calls a rule without a town.
 */
#include "base/RecordJson.h"
#include "engine/ui/Image.h"
#include "settlers/NpcRules.h"
#include "settlers/TownFixture.h"

namespace Borea {

namespace {

using enum NpcState;
using testing::ElementsAre;

using TownLife = TownFixture;

// Keeps the order of the result, which the tests below compare as well as the content.
std::vector<std::string> Ids(const RenderObjects& objects) {
    return Map(objects, [](const Ref<IRenderObject>& object) { return object->Id(); });
}

TEST_F(TownLife, EachKindFindsItsPlace) {
    AddSettler("anna", "Villager", {5, 0, -3});
    AddSettler("smith", "Smith", {6, 0, -5});
    AddSettler("shaman", "Shaman", {-5, 0, -3});
    Start();
    for (const char* id : {"anna", "smith", "shaman"}) SetState(id, Idle);
    Play().Wait(8);
    // This is the bonfire slot of weight -1. The shaman has to find it although four others are
    // there.
    EXPECT_LT(Distance(PositionOf("shaman"), Vector3{-2, 0, 2}), 0.06f) << "the reserved place";
    EXPECT_TRUE(Shows("smith", "Warming")) << "without a smithy he stays by the fire";

    // With the fire out the smith stops warming himself and shows frost, though he has not been
    // given another place yet.
    SetBuilding("bonfire", &Building::State, BuildingState::Idle);
    Play().Wait(0.5);
    EXPECT_FALSE(Shows("smith", "Warming"));
    EXPECT_TRUE(Play().IsVisible("smith/Frost"));

    Build("smithy", BuildingType::Smithy, {Slot(6, 6)});
    AwaitArrival("smith", "smithy");
    EXPECT_TRUE(Shows("smith", "Working"));

    Build("house", BuildingType::Dormitory, {Slot(-6, 4)});
    // Going to the house, the fire and the house again shows that a villager alternates between
    // the two and does not settle at the first.
    for (const char* place : {"house", "bonfire", "house"}) AwaitArrival("anna", place);
    // Looks at all five slots, so a holder left behind by a settler who moved on would be found.
    EXPECT_THAT(Holders("bonfire"), testing::Each(""));
}

TEST_F(TownLife, TheRegistryFindsAndIntroducesSettlers) {
    // The character stands at (0, 0, -5), so "near" is 4 away and "far" more than 15. They are
    // added in the opposite order, so a result in order of distance cannot come from the order in
    // the scene.
    AddSettler("far", "Villager", {12, 0, 5})["NpcBehaviour"]["tags"] = {"avalanche-1", "kin"};
    AddSettler("near", "Villager", {4, 0, -5})["NpcBehaviour"]["tags"] = {"avalanche-1", "kin"};
    AddSettler("nobody", "None", {9, 0, 9});
    Start();
    EXPECT_THAT(Play().Warnings(), testing::Contains(testing::HasSubstr("for type None not defined")));
    SetState("near", Idle);

    EXPECT_THAT(Ids(*Registry().TryFindByType("Villager", 5)), ElementsAre("near", "far"));
    // A known type with no settlers gives an empty list, while an unknown name gives no result at
    // all. Type names are case-sensitive, so "villager" is unknown.
    EXPECT_TRUE(Registry().TryFindByType("Smith", 1)->empty());
    EXPECT_FALSE(Registry().TryFindByType("villager", 1));
    // Type None brings a warning at the start, but the settler can still be found by id.
    EXPECT_TRUE(Registry().TryFindById("nobody", 1));
    // Both carry both tags. "kin" with a limit of 1 gives the nearer one. "avalanche-1" leaves out
    // "near", who is Idle by now, even though the limit of 3 has room.
    EXPECT_THAT(Ids(Registry().FindNearestByTag("kin", 1).Result()), ElementsAre("near"));
    EXPECT_THAT(Ids(Registry().FindNearestByTag("avalanche-1", 3).Result()), ElementsAre("far"));

    const Ref<SceneObject> origin = Play().FindInWorld("Start");
    EXPECT_EQ(Registry().StartIntroduceAsync(NpcType::None, origin).Status(), TaskStatus::Succeeded);
    // The villager introduced is "far", the one not yet Idle. It is moved to the origin at once,
    // and its next order is put off by about half a minute.
    EXPECT_EQ(Registry().StartIntroduceAsync(NpcType::Villager, origin).Status(), TaskStatus::Succeeded);
    EXPECT_EQ(PositionOf("far"), origin->Position());
    EXPECT_GT(Record("far")->NextOrderAt, DateTime::Now() + TimeSpan::FromSeconds(29));
}

TEST_F(TownLife, ARoutineGoesRoundItsStations) {
    Add("Scenery", ParseJson(R"({"name": "Bench", "position": [5, 0, 5], "rotation": 90})"));
    Add("Scenery", ParseJson(R"({"name": "Stove", "position": [8, 0, 5]})"));
    // The last settler added, so the reference stays good while its components are filled in
    // below.
    Json& stocker = AddSettler("stocker", "TrainStocker", {0, 0, 9});
    stocker["NpcBehaviour"]["scripts"] = {"."};
    stocker["MarkerBehaviour"] = ParseJson(
        R"({"markerType": "Npc", "subjectId": "stocker", "npcType": "TrainStocker", "npcState": "Idle", "npcLocality": "Varada"})");
    stocker["NpcRoutineBehaviour"] = ParseJson(R"({"movement": ".", "states": [
        {"animation": "Working", "position": "/Bench", "duration": {"min": 1, "max": 2}},
        {"animation": "Warming", "position": "/Stove", "duration": {"min": 1, "max": 2}}]})");
    Start();

    // The second round proves that the routine returns to its first station after the last. The
    // bench is turned by 90 degrees, and the settler has to take over that rotation as well as the
    // place.
    for (int round = 0; round < 2; ++round) {
        Play().WaitUntil([] { return Shows("stocker", "Working"); });
        EXPECT_NEAR(PositionOf("stocker").X, 5, 0.06f);
        EXPECT_NEAR(Settler("stocker")->Owner().EulerAngles().Y, 90, 0.5f);
        Play().WaitUntil([] { return Shows("stocker", "Warming"); });
        EXPECT_NEAR(PositionOf("stocker").X, 8, 0.06f);
    }
}

/// A quest line of three talks with the traveller.
class Scripts : public TownFixture {
protected:
    Scripts() {
        // The order of the ids is the order of the line. All three name the traveller, so each
        // step concerns the same settler.
        for (const char* id : {"one", "two", "three"}) {
            Params["progress"]["quests"].push_back({{"id", id},
                                                    {"actionType", "talk"},
                                                    {"locality", "home"},
                                                    {"targetValueType", "npc"},
                                                    {"targetValue", "traveller"}});
        }
    }

    // The script's component sits on the settler's own node, and "." in the list of scripts points
    // back to that node.
    void AddTraveller(const std::string& script, const std::string& fields) {
        Json& traveller = AddSettler("traveller", "Traveller", {3, 0, -5});
        traveller["NpcBehaviour"]["scripts"] = {"."};
        traveller[script] = ParseJson(fields);
    }

    // Jumps straight to a quest without completing those before it. An empty id stands for the end
    // of the line.
    void Reach(const std::string& questId) const {
        Dispatch(JournalForceUpdated{Share(Journal{JournalState::Progress, questId})});
    }

    // False both for a traveller who has been removed and for one who is in the scene but switched
    // off. The first half also keeps the second from reading a missing settler.
    static bool IsThere() { return Settler("traveller") && Settler("traveller")->Owner().ActiveSelf(); }
};

TEST_F(Scripts, AVisitorAppearsStaysOverARestartAndLeavesAtTheEnd) {
    AddTraveller("NpcQuestEscapeBehaviour",
                 R"({"appearQuestId": "one", "escapeWhenAllQuestsCompleted": true, "escapeDelay": 1})");
    Start();
    Build("exit-point-varada", BuildingType::ExitPoint, {Slot(8, -5)});
    EXPECT_FALSE(IsThere());

    // The restart follows with no time in between, so the visitor has to appear from the restored
    // journal, not just from seeing the quest change.
    Reach("two");
    Play().Restart();
    Play().Wait(2);
    EXPECT_TRUE(IsThere());
    EXPECT_EQ(Record("traveller")->State, Idle);

    // The end of the line sends the visitor to the exit point at x = 8. The place is read from the
    // record, as the object may be gone by then.
    Reach("");
    AwaitState("traveller", Destroyed);
    EXPECT_NEAR(Record("traveller")->Position.X, 8, 0.06f);
    EXPECT_FALSE(IsThere());
}

TEST_F(Scripts, WaypointsFollowTheQuestLine) {
    Add("Scenery", ParseJson(R"({"name": "Gate", "position": [5, 0, 5]})"));
    Add("Scenery", ParseJson(R"({"name": "Well", "position": [8, 0, 5]})"));
    AddTraveller("NpcQuestsMoveBehaviour", R"({"puffVfx": "Fx/Puff", "waypoints": [
        {"questId": "two", "waypoint": "/Gate"}, {"questId": "three", "waypoint": "/Well"}]})");
    Start();
    EXPECT_FALSE(IsThere());

    // The empty id expects 8 again: past the last waypoint the traveller stays where it was. The
    // comparison has no tolerance, unlike the ones for settlers who walk to a place.
    for (const auto& [questId, x] : {std::pair{"two", 5.f}, {"three", 8.f}, {"", 8.f}}) {
        Reach(questId);
        Play().Wait(1);
        EXPECT_TRUE(IsThere());
        EXPECT_EQ(PositionOf("traveller").X, x) << questId;
    }
}

TEST_F(Scripts, TheTalkButtonPlaysTheLinesAndCompletesTheQuest) {
    AddSettler("traveller", "Traveller", {5, 0, -5})["overrides"]["Talk"]["DialogBubbleConfig"] =
        ParseJson(R"({"quests": [{"questId": "one", "lines": [{"author": "Traveller", "key": "talk"}]}]})");
    Start();
    SetState("traveller", Idle);
    Play().Wait(1);
    // At a distance of 5 there is no button yet; it shows once the character is within 1.5.
    EXPECT_FALSE(Play().IsVisible("TalkButton"));

    Play().WalkTo("traveller", {.Within = 1.5f});
    Play().Wait(0.5);
    Play().Tap("TalkButton");
    Play().Wait(2);
    // Two seconds into the talk the quest is still open. The line waits for a tap on the screen,
    // and only then does the journal move on to "two".
    EXPECT_EQ(Play().State()->Journal->State, JournalState::Progress);
    Play().TapAt({270, 480});
    Play().WaitUntil([&] { return Play().State()->Journal->ActiveQuestId == "two"; });
}

TEST_F(Scripts, AHungrySettlerStillTalksWhenTheQuestAsksForItAndThenOrdersAgain) {
    AddSettler("traveller", "Traveller", {5, 0, -5})["overrides"]["Talk"]["DialogBubbleConfig"] =
        ParseJson(R"({"quests": [{"questId": "one", "lines": [{"author": "Traveller", "key": "talk"}]}]})");
    Start();
    // State and order go out in one update, so the traveller is never Idle without the order. No
    // counter is built, so the order cannot be filled during the test.
    Npc::Builder hungry{*With(Record("traveller"), &Npc::State, Idle)};
    hungry.Order = Share(NpcOrderIndex{.Requests = {Collectable::Of(CollectableType::Corn, 3)}});
    Dispatch(NpcUpdated{hungry.Build()});

    Play().WalkTo("traveller", {.Within = 1.5f});
    Play().Wait(0.5);
    ASSERT_TRUE(Play().CanTap("TalkButton")) << "the quest does not wait for the meal";
    Play().Tap("TalkButton");
    Play().Wait(2);
    Play().TapAt({270, 480});
    Play().WaitUntil([&] { return Play().State()->Journal->ActiveQuestId == "two"; });
    Play().Wait(0.5);
    EXPECT_FALSE(Play().IsVisible("TalkButton"));
    // The talk must not use up the order: it is still on the record after the quest has changed.
    EXPECT_TRUE(Record("traveller")->Order);
}

TEST_F(TownLife, TheShamanCountsTheSettlersAndTheRescues) {
    Params["expeditions"]["quests"] = ParseJson(
        R"([{"id": "lost", "targetType": "resque", "targetValue": "count:2", "rewards": "soft:10"},
            {"id": "open", "targetType": "resque", "targetValue": "count:0", "rewards": "soft:10"}])");
    Tuning("ShamanSaveNpcCount") = 12;
    // Placed right on the reserved slot, so the shaman has no walk to make before the character
    // comes.
    AddSettler("shaman", "Shaman", {-2, 0, 2});
    Start();
    SetState("shaman", Idle);
    Play().WalkTo("shaman", {.Within = 1});

    // The first argument would edit the world and is left empty; only the user's saved properties
    // change.
    Play().RestartWith(
        {}, [](Properties::Builder& user) { user.ParamsIndex = Share(ParamsIndex{.PeopleCountEnabled = true}); });
    Play().Wait(0.5);
    // The shaman is the only settler in this town, so the 1 is the shaman.
    EXPECT_EQ(Play().TextOf("shaman/People"), "1/12");

    // Progress is the number of stored values, 1 and then 2 of the 2 required. The reward can be
    // taken only at 2/2.
    for (const List<int>& levels : {List<int>{1}, List<int>{1, 2}}) {
        Play().RestartWith({}, [&](Properties::Builder& user) {
            const ExpeditionQuestIndex quest{.Id = "lost", .Type = ExpeditionQuestType::Resque, .Values = levels};
            user.Expeditions = {
                Share(ExpeditionIndex{.Locality = LocalityType::ForestSteams, .Quests = {Share(quest)}})};
        });
        Play().Wait(0.5);
        EXPECT_EQ(Play().TextOf("shaman/Rescues/Bar"), std::to_string(levels.size()) + "/2");
        EXPECT_EQ(Play().CanTap("shaman/Take"), levels.size() == 2);
    }

    Play().RestartWith({}, [&](Properties::Builder& user) {
        const ExpeditionQuestIndex quest{.Id = "open", .Type = ExpeditionQuestType::Resque};
        user.Expeditions = {Share(ExpeditionIndex{.Locality = LocalityType::ForestSteams, .Quests = {Share(quest)}})};
    });
    Play().Wait(0.5);
    EXPECT_EQ(Play().TextOf("shaman/Rescues/Bar"), "0/0") << "a quest without a count";
    // With a target of 0 the share would be 0 divided by 0. The fill must be a real 0, since a NaN
    // would not compare equal.
    EXPECT_EQ(Play().FindInWorld("shaman/Rescues/Bar/Fill")->GetComponent<Image>()->Fill(), 0);
}

// A settler who waits for a building shows the level that one of them has to reach.
TEST(NpcRules, TheRequiredLevelIsThatOfTheFirstBuildingThatCanGrow) {
    // Only "lodge-1" has rows in the table, for levels 1 and 2, so from level 1 the answer is 2
    // and from level 2 nothing is left.
    Runtime runtime;
    const auto params = FromJson<ParamsWrapper>(R"({"buildings": {"levels": [
        {"id": "lodge-1", "type": "hunters_lodge", "level": 1}, {"id": "lodge-1", "type": "hunters_lodge", "level": 2}]}})",
                                                JsonSettings::Service);
    const auto levelWith = [&](const List<Building>& buildings) {
        World world;
        world.Buildings = buildings;
        return RequiredBuildingLevel(world, *params, BuildingType::HuntersLodge);
    };
    const auto lodge = [](const char* id, int level, BuildingState state = BuildingState::Idle) {
        return Share(Building{.Id = id, .Type = BuildingType::HuntersLodge, .State = state, .Level = level});
    };
    EXPECT_EQ(levelWith({}), 0) << "none is built";
    EXPECT_EQ(levelWith({lodge("lodge-1", 1)}), 2);
    EXPECT_EQ(levelWith({lodge("lodge-1", 2)}), 0) << "it has grown as far as it can";
    // Level 1 would be the next one in the table, but a locked building is passed over.
    EXPECT_EQ(levelWith({lodge("lodge-1", 0, BuildingState::Locked)}), 0);
    // The lodge without rows comes first in the list, so the search has to go on past it and not
    // stop with 0.
    EXPECT_EQ(levelWith({lodge("lodge-2", 1), lodge("lodge-1", 1)}), 2) << "one without levels of its own is skipped";
    EXPECT_EQ(levelWith({lodge("lodge-2", 1)}), 0);
}

}  // namespace

}  // namespace Borea
