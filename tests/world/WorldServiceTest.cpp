#include "engine/scene/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "support/WorldRig.h"
#include "world/WorldComponents.h"

namespace Borea {
namespace {

using namespace testing;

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
        RegisterWorldComponents(app.Instance<ComponentRegistry>());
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

    Shared<World> NewWorld() { return worlds.CreateDefaultAsync().Result(); }
};

TEST_F(WorldService, ANewWorldHasTheStartingCurrenciesAndTheFirstQuest) {
    const auto world = NewWorld();
    EXPECT_EQ(TextOf(world->Collectables), "soft:50,hard:0,energy:20");
    EXPECT_EQ(world->Journal->ActiveQuestId, "wake");
    EXPECT_THAT(analytics.Lines,
                ElementsAre("resourceReceived soft:50 Default", "resourceReceived energy:20 Default", "levelStarted"));
}

TEST_F(WorldService, WorldsAreStoredByIdAndTheFirstIsHome) {
    EXPECT_FALSE(worlds.InflateAsync().Result());
    const auto home = NewWorld();
    const auto other = NewWorld();
    const auto changed = With(home, &World::Locality, LocalityType::Varada);
    for (const auto& world : {home, other, changed}) EXPECT_TRUE(worlds.PersistAsync(world).IsCompleted());

    EXPECT_EQ(worlds.InflateAsync().Result()->State(), changed);
    EXPECT_EQ(worlds.InflateAsync(other->Id).Result()->State(), other);
    EXPECT_EQ(worlds.GetStoreAsync("unknown").Result()->State(), changed);
    EXPECT_EQ(worlds.LatestInflateUnsafe()->State(), other);
    EXPECT_FALSE(worlds.InflateAsync("unknown").Result());
    EXPECT_FALSE(worlds.LatestInflateUnsafe());
}

TEST_F(WorldService, MarkersAddOnlyWhatTheWorldLacks) {
    const auto inn = Share(Building{.Id = "inn", .State = BuildingState::Active});
    const auto town = Scenes::Load("Town");
    const auto world = worlds.ApplyMarkersAsync(town, With(NewWorld(), &World::Buildings, {inn})).Result();

    const auto site = world->FindSink("site");
    EXPECT_EQ(site->Position, (Point3{11, 0, 0}));
    EXPECT_EQ(site->TargetPosition, (Point3{11, 2, 0}));
    EXPECT_EQ(TextOf(site->Required), "wood:9");
    EXPECT_EQ(site->Building->Floor, 1);
    EXPECT_EQ(TextOf({world->FindSource("logs")->Value}), "wood:0");
    EXPECT_THAT(world->Buildings, ElementsAre(inn));
    EXPECT_THAT(Map(world->Signs, &Sign::Available), ElementsAre(true, false));
    EXPECT_EQ(world->FindNpc("smith")->State, NpcState::Frozen);
    EXPECT_EQ(world->Character->Position, (Point3{1, 0, 2}));
    EXPECT_THAT(logger.Lines, ElementsAre("[World]: Sink odd value not found. Using default."));
    EXPECT_THAT(worlds.ApplyMarkersAsync(town, world).Result()->Sinks, SizeIs(2));

    const auto unmarked = worlds.ApplyMarkersAsync(Scenes::Load("Empty"), NewWorld()).Result();
    EXPECT_THAT(unmarked->Sinks, IsEmpty());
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
    store = worlds.InflateAsync(worlds.CreateExpeditionAsync(home.Build(), level).Result()).Result();
    EXPECT_EQ(Carried(), "dynamite:12");
    EXPECT_EQ(TextOf(State()->Expedition->Collects), "coal:0");
    EXPECT_THAT(Map(State()->Character->Tools, &Tool::Level), ElementsAre(3, 1, 1, 1));
    EXPECT_THAT(State()->Activities, SizeIs(1));

    Dispatch(InventoryUpdated{InventoryType::Character, UpdateType::Remove, {}, Goods("dynamite:8")});
    Dispatch(InventoryUpdated{InventoryType::Character, UpdateType::Add, {}, Goods("wood:2,gatewoodkey:1,soft:7")});
    Dispatch(ActivityUpdated{Share(Activity{ActivityType::Collectable, "energy", time.Current()})});
    Dispatch(JournalUpdated{JournalState::Progress});
    const auto merged = worlds.ApplyResultsAsync(home.Build(), State()).Result();

    EXPECT_EQ(TextOf(merged->Character->Collectables), "wood:7,dynamite:4");
    EXPECT_EQ(TextOf(merged->Collectables), "soft:57,hard:0,energy:20");
    EXPECT_THAT(merged->Character->Tools, SizeIs(1));
    EXPECT_EQ(merged->Journal->State, JournalState::Progress);
    EXPECT_THAT(Map(merged->Activities, &Activity::StartedAt), ElementsAre(DateTime{}, time.Current()));
    EXPECT_THAT(analytics.Lines, testing::Contains("resourceReceived gatewoodkey:1 Expedition"));
}

}  // namespace
}  // namespace Borea
