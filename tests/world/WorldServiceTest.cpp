/*
 * Follows a world through its life: created from the parameters, stored and read back by id,
 * filled in from a scene's markers, sent on an expedition and merged again. The fixture supplies
 * the scenes and parameters, and the expected values in the tests are derived from both. The last
 * two tests store worlds with timers ahead of the clock and check which of them are set back on
 * reading. They compare with a present time taken once at their start, so the clock must not move
 * while they run.
 */
#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "support/WorldRig.h"
#include "world/WorldComponents.h"

namespace Borea {
namespace {

using namespace testing;

// Positions are relative to the parent, so Site stands at 10 + 1 = 11 on x and its Door 2 above
// it. Hidden is inactive, yet the markers below it count. Odd is the one sink without an entry in
// the parameters, and Inn is Locked here so that it differs from the Active one a test puts into
// the world.
constexpr const char* Town = R"({"children": [
  {"name": "Start", "position": [1, 0, 2], "MarkerBehaviour": {"markerType": "Character"}},
  {"name": "Hidden", "active": false, "position": [10, 0, 0], "children": [
    {"name": "Site", "position": [1, 0, 0], "children": [{"name": "Door", "position": [0, 2, 0]}],
     "MarkerBehaviour": {"markerType": "Sink", "subjectId": "site", "target": "Door", "insideBuilding": true, "buildingId": "inn"}}]},
  {"name": "Odd", "MarkerBehaviour": {"markerType": "Sink", "subjectId": "odd"}},
  {"name": "Logs", "MarkerBehaviour": {"markerType": "Source", "subjectId": "logs", "collectableType": "Wood"}},
  {"name": "Inn", "MarkerBehaviour": {"markerType": "Building", "subjectId": "inn", "buildingState": "Locked"}},
  {"name": "North", "MarkerBehaviour": {"markerType": "Sign", "subjectId": "north"}},
  {"name": "South", "MarkerBehaviour": {"markerType": "Sign", "subjectId": "south"}},
  {"name": "Smith", "MarkerBehaviour": {"markerType": "Npc", "subjectId": "smith", "npcState": "Frozen"}}]})";

struct WorldService : WorldRig {
    WorldService()
        : WorldRig(std::make_shared<MemoryAssets>(
              MemoryAssets::Contents{{"templates/Scenes/Town.json", Town}, {"templates/Scenes/Empty.json", "{}"}})) {
        // Needed before a scene is loaded, so that the templates' MarkerBehaviour entries have a
        // component to become.
        RegisterWorldComponents(app.Instance<ComponentRegistry>());
        // Both expedition levels are level 1 of the mines, so they can be told apart only by index
        // or by quest: the test takes the second, which has no required goods.
        Configure(R"({
          "params": {"default": {"BootstrapSoftValue": 50}},
          "collectables": {"values": [{"type": "energy", "maxAmount": 20}]},
          "progress": {"quests": [{"id": "wake"}],
                       "signs": [{"id": "north", "unlockQuestId": "auto"}, {"id": "south", "unlockQuestId": "wake"}]},
          "sinks": {"values": [{"id": "site", "requiredValues": "wood:9"}]},
          "expeditions": {"levels": [
            {"locality": "mines", "level": 1, "required": "dynamite:1,pickaxe:2"},
            {"locality": "mines", "level": 1, "expeditionQuestId": "miners", "collectObjectives": "coal:5"}]}})");
    }

    // Each call makes a world with an id of its own, so a test can store several side by side.
    Shared<World> NewWorld() { return worlds.CreateDefaultAsync().Result(); }
};

TEST_F(WorldService, ANewWorldHasTheStartingCurrenciesAndTheFirstQuest) {
    const auto world = NewWorld();
    EXPECT_EQ(TextOf(world->Collectables), "soft:50,hard:0,energy:20");
    EXPECT_EQ(world->Journal->ActiveQuestId, "wake");
    // The soft and energy amounts come from BootstrapSoftValue and maxAmount. Hard starts at 0,
    // and nothing is reported as received for it.
    EXPECT_THAT(analytics.Lines,
                ElementsAre("resourceReceived soft:50 Default", "resourceReceived energy:20 Default", "levelStarted"));
}

TEST_F(WorldService, WorldsAreStoredByIdAndTheFirstIsHome) {
    EXPECT_FALSE(worlds.InflateAsync().Result());
    const auto home = NewWorld();
    const auto other = NewWorld();
    // Keeps home's id, so storing it replaces home's save instead of adding a third world.
    const auto changed = With(home, &World::Locality, LocalityType::Varada);
    for (const auto& world : {home, other, changed}) EXPECT_TRUE(worlds.PersistAsync(world).IsCompleted());

    // Without an id the first world stored is read, not the latest: other was stored after home,
    // and changed took home's place.
    EXPECT_EQ(worlds.InflateAsync().Result()->State(), changed);
    EXPECT_EQ(worlds.InflateAsync(other->Id).Result()->State(), other);
    // An unknown id falls back to the first world here, whereas InflateAsync gives nothing for it.
    EXPECT_EQ(worlds.GetStoreAsync("unknown").Result()->State(), changed);
    // Still the world of the last InflateAsync call: the GetStoreAsync in between does not count.
    EXPECT_EQ(worlds.LatestInflateUnsafe()->State(), other);
    EXPECT_FALSE(worlds.InflateAsync("unknown").Result());
    // A failed inflate clears the latest one too, rather than leaving the world read before it.
    EXPECT_FALSE(worlds.LatestInflateUnsafe());
}

TEST_F(WorldService, MarkersAddOnlyWhatTheWorldLacks) {
    const auto inn = Share(Building{.Id = "inn", .State = BuildingState::Active});
    const auto town = Scenes::Load("Town");
    const auto world = worlds.ApplyMarkersAsync(town, With(NewWorld(), &World::Buildings, {inn})).Result();

    // Site has world coordinates here, the sum of its own and its parents' positions. The amount
    // wood:9 is not on the marker but comes from the parameters, found by the id.
    const auto site = world->FindSink("site");
    EXPECT_EQ(site->Position, (Point3{11, 0, 0}));
    EXPECT_EQ(site->TargetPosition, (Point3{11, 2, 0}));
    EXPECT_EQ(TextOf(site->Required), "wood:9");
    EXPECT_EQ(site->Building->Floor, 1);
    EXPECT_EQ(TextOf({world->FindSource("logs")->Value}), "wood:0");
    // The world's own inn is kept as it was: the marker's Locked state does not overwrite Active.
    EXPECT_THAT(world->Buildings, ElementsAre(inn));
    // North is unlocked by "auto" and is available at once; south waits for the quest wake, which
    // is active but not yet completed.
    EXPECT_THAT(Map(world->Signs, &Sign::Available), ElementsAre(true, false));
    EXPECT_EQ(world->FindNpc("smith")->State, NpcState::Frozen);
    EXPECT_EQ(world->Character->Position, (Point3{1, 0, 2}));
    EXPECT_THAT(logger.Lines, ElementsAre("[World]: Sink odd value not found. Using default."));
    // Applying the same scene again adds nothing: the count stays at site and odd. Odd is a sink
    // of the world in spite of the warning.
    EXPECT_THAT(worlds.ApplyMarkersAsync(town, world).Result()->Sinks, SizeIs(2));

    const auto unmarked = worlds.ApplyMarkersAsync(Scenes::Load("Empty"), NewWorld()).Result();
    EXPECT_THAT(unmarked->Sinks, IsEmpty());
    // Without a Character marker the character stands at the origin.
    EXPECT_EQ(unmarked->Character->Position, Point3::Zero);
    EXPECT_THAT(unmarked->LocalitiesMarked, ElementsAre(LocalityType::Home));
}

TEST_F(WorldService, AnExpeditionTakesAlongWhatItNeedsAndBringsItsResultsHome) {
    World::Builder home{*NewWorld()};
    home.Character =
        Share(Character{.Collectables = Goods("dynamite:12,wood:5"), .Tools = {Share(Tool{ToolType::Pickaxe, 3})}});
    home.Activities = {Share(Activity{ActivityType::Collectable, "energy"}),
                       Share(Activity{ActivityType::Build, "inn"})};
    const auto level = params.Value->Expeditions->Levels[1];
    // The rig's store now holds the expedition, so State, Carried and Dispatch below work on it
    // and leave home alone.
    store = worlds.InflateAsync(worlds.CreateExpeditionAsync(home.Build(), level).Result()).Result();
    // The 5 wood stay at home, and so does the build activity, which is why one activity is
    // counted below.
    EXPECT_EQ(Carried(), "dynamite:12");
    EXPECT_EQ(TextOf(State()->Expedition->Collects), "coal:0");
    // The pickaxe comes along at its level 3, and the expedition adds three tools at level 1.
    // These are not brought back: the merged world has one tool again.
    EXPECT_THAT(Map(State()->Character->Tools, &Tool::Level), ElementsAre(3, 1, 1, 1));
    EXPECT_THAT(State()->Activities, SizeIs(1));

    Dispatch(InventoryUpdated{InventoryType::Character, UpdateType::Remove, {}, Goods("dynamite:8")});
    Dispatch(InventoryUpdated{InventoryType::Character, UpdateType::Add, {}, Goods("wood:2,gatewoodkey:1,soft:7")});
    Dispatch(ActivityUpdated{Share(Activity{ActivityType::Collectable, "energy", time.Current()})});
    Dispatch(JournalUpdated{JournalState::Progress});
    // The results are merged into home as it was before the expedition left, built anew from the
    // same builder.
    const auto merged = worlds.ApplyResultsAsync(home.Build(), State()).Result();

    // Wood is added to what stayed behind, 5 + 2 = 7. Dynamite had been taken along, so what is
    // left of it counts, 12 - 8 = 4, and not 12 + 4. The key found on the way is not brought home.
    EXPECT_EQ(TextOf(merged->Character->Collectables), "wood:7,dynamite:4");
    // The 7 soft picked up by the character end in the world's own collectables: 50 + 7 = 57.
    EXPECT_EQ(TextOf(merged->Collectables), "soft:57,hard:0,energy:20");
    EXPECT_THAT(merged->Character->Tools, SizeIs(1));
    EXPECT_EQ(merged->Journal->State, JournalState::Progress);
    // The build activity keeps its empty start. The energy one is replaced by the expedition's and
    // moves to the end of the list.
    EXPECT_THAT(Map(merged->Activities, &Activity::StartedAt), ElementsAre(DateTime{}, time.Current()));
    EXPECT_THAT(analytics.Lines, testing::Contains("resourceReceived gatewoodkey:1 Expedition"));
}

/// One kind of the world's timers: how a save holds one started at a time, and when the world read back starts it.
struct TimerKind {
    std::string Name;
    // Replaces the whole list or record with a single timer, so that StartOf can read the first
    // entry without searching.
    std::function<void(World::Builder&, DateTime)> StartAt;
    std::function<DateTime(const World&)> StartOf;
};

// A further kind of timer is covered by an entry here. Its two functions must write and read the
// same field, or the test compares the wrong times.
std::vector<TimerKind> TimerKinds() {
    const auto activity = [](ActivityType type, std::string id) {
        // The functions outlive this call, so they hold copies of the type and the id.
        return TimerKind{
            NameOf(type),
            [=](World::Builder& world, DateTime at) { world.Activities = {Share(Activity{type, id, at})}; },
            [](const World& world) { return world.Activities[0]->StartedAt; }};
    };
    return {
        activity(ActivityType::Build, "inn"),
        activity(ActivityType::Pickaxe, "pickaxe"),
        activity(ActivityType::Bonfire, "bonfire"),
        activity(ActivityType::Dormitory, "dormitory"),
        activity(ActivityType::Collectable, "energy"),
        {"factory",
         [](World::Builder& world, DateTime at) {
             world.Factories = {Share(Factory{"sawmill", Share(FactoryActiveItem{"plank", at})})};
         },
         [](const World& world) { return world.Factories[0]->ActiveItem->StartedAt; }},
        {"dormitory",
         [](World::Builder& world, DateTime at) { world.Dormitories = {Share(Dormitory{"barracks", at})}; },
         [](const World& world) { return world.Dormitories[0]->ProductionStartedAt; }},
        {"trade",
         [](World::Builder& world, DateTime at) {
             world.Trader = Share(Trader{.ActiveItems = {Share(TradeItem{.Id = "furs", .StartedAt = at})}});
         },
         [](const World& world) { return world.Trader->ActiveItems[0]->StartedAt; }},
        {"train ride",
         [](World::Builder& world, DateTime at) {
             world.Train = Share(Train{2, Share(TrainRideItem{Goods("coal:3"), at, "main"})});
         },
         [](const World& world) { return world.Train->TrainRide->StartedAt; }},
        {"field",
         [](World::Builder& world, DateTime at) {
             // The end is set 10 minutes after the start, so the emitter has a whole span and not
             // just a start.
             world.Emitters = {Share(
                 Emitter{.Id = "field", .State = EmitterState::Prepare, .StartsAt = at, .EndsAt = at.AddMinutes(10)})};
         },
         [](const World& world) { return world.Emitters[0]->StartsAt; }},
        {"ice field",
         [](World::Builder& world, DateTime at) {
             world.Aufeises = {Share(
                 Aufeis{.Id = "pond", .State = EmitterState::Prepare, .StartsAt = at, .EndsAt = at.AddMinutes(10)})};
         },
         [](const World& world) { return world.Aufeises[0]->StartsAt; }},
        {"world", [](World::Builder& world, DateTime at) { world.CreatedAt = at; },
         [](const World& world) { return world.CreatedAt; }},
    };
}

TEST_F(WorldService, ATimerStartedWhileTheClockRanAheadStartsAgainWhenTheWorldIsRead) {
    const DateTime now = time.Current();
    const DateTime ahead{2099, 6, 1, 9};
    for (const TimerKind& kind : TimerKinds()) {
        SCOPED_TRACE(kind.Name);
        // Three starts for each kind: one ahead of the clock is read as now, one 3 minutes old is
        // kept, and one at this very moment is kept as well.
        for (const auto& [startedAt, readAs] :
             {std::pair{ahead, now}, std::pair{now.AddMinutes(-3), now.AddMinutes(-3)}, std::pair{now, now}}) {
            World::Builder world{*NewWorld()};
            kind.StartAt(world, startedAt);
            ASSERT_TRUE(worlds.PersistAsync(world.Build()).IsCompleted());
            EXPECT_EQ(kind.StartOf(*worlds.InflateAsync(world.Id).Result()->State()), readAs);
            // The second way to read a world must correct the timers too, not only InflateAsync.
            EXPECT_EQ(kind.StartOf(*worlds.GetStoreAsync(world.Id).Result()->State()), readAs);
        }
    }
}

TEST_F(WorldService, WhatEndsAheadOfTheClockByRightKeepsItsEnd) {
    const DateTime now = time.Current();
    World::Builder world{*NewWorld()};
    // DateTime::MaxValue lies ahead of any clock but is read back unchanged; only the real date
    // 25,000 days ahead is set to now.
    world.Dormitories = {Share(Dormitory{"stopped", DateTime::MaxValue()}),
                         Share(Dormitory{"ahead", now.AddDays(25000)})};
    // The early emitter is moved as a whole: its start becomes now and its end now + 10 minutes,
    // so its length is kept. The growing one has already started, so its end 9 minutes ahead
    // stays.
    world.Emitters = {
        Share(Emitter{.Id = "early", .StartsAt = now.AddDays(25000), .EndsAt = now.AddDays(25000).AddMinutes(10)}),
        Share(Emitter{.Id = "growing", .StartsAt = now.AddMinutes(-1), .EndsAt = now.AddMinutes(9)})};
    world.Npc = {Share(Npc{.Id = "fed", .NextOrderAt = now.AddHours(2)})};
    ASSERT_TRUE(worlds.PersistAsync(world.Build()).IsCompleted());
    const auto read = worlds.InflateAsync().Result()->State();

    EXPECT_THAT(Map(read->Dormitories, &Dormitory::ProductionStartedAt), ElementsAre(DateTime::MaxValue(), now));
    EXPECT_THAT(Map(read->Emitters, &Emitter::EndsAt), ElementsAre(now.AddMinutes(10), now.AddMinutes(9)));
    EXPECT_THAT(Map(read->Npc, &Npc::NextOrderAt), ElementsAre(now.AddHours(2))) << "no timer, and kept";
    EXPECT_THAT(logger.Lines, Contains(HasSubstr("Timers of the world were started after the present time")));
}

}  // namespace
}  // namespace Borea
