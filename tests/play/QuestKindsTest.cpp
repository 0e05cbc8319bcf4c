/*
 * Has a bot play short quest lines, each built around one kind of quest, by input alone. A
 * KindLine carries the quests as JSON together with the state of the world they need. The test
 * puts that JSON into the game's configuration, restarts at the line's first quest in a world
 * prepared by FirstQuestsDone, and lets the bot play until the line ends. Setup and configuration
 * refer to each other by id, so the ids in a line have to agree.
 */
#include <gmock/gmock.h>

#include "expeditions/ForestRoad.h"
#include "model/common/RecordChanges.h"
#include "play/bot/QuestBot.h"
#include "support/Tuning.h"

namespace Borea {
namespace {

/// A short line of one kind of quest, on Home as the first quests leave it.
struct KindLine {
    // Also the last part of the test's name, so it has to be unique among the lines and made of
    // letters, digits and underscores, as GoogleTest requires.
    const char* Name;
    /// The quests, as configured.
    const char* Quests;
    /// Sinks that the quests before these would have opened.
    std::vector<std::string> OpenSinks = {};
    /// The rest of the quest line's section.
    const char* Progress = "";
    /// Whether the sled is built and its dog at home, and whether the huntress has made the bow.
    bool HasSled = false;
    bool HasBow = false;
    /// What the character carries, as "rope:2".
    const char* Carried = "";
    // People with the buildings they work in, each as the person's id and type, then the
    // building's id and type. A quest or trade that is focused on one of them uses the same id.
    std::vector<Post> Staffed = {};
    /// The rest of the configuration.
    const char* Configuration = "";
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// KindLine. Without it a failure would print the parameter as raw bytes.
void PrintTo(const KindLine& line, std::ostream* stream) {
    *stream << line.Name;
}

/// The tools and the lit fire of the first chapter.
void FirstQuestsDone(World::Builder& world, const KindLine& line) {
    // The sled and the staff come first, and the steps below build on them: of the buildings only
    // the bonfire is replaced. The world's collectables and the character's tools are set whole,
    // so anything put there earlier is lost.
    if (line.HasSled) ReadySledAndDog(world);
    for (const Post& post : line.Staffed) Staff(world, post);
    // What the first chapter pays.
    world.Collectables = {Collectable::Of(CollectableType::Soft, 150)};
    // Removed by id and then added, so there is one bonfire whether or not the world already had
    // it.
    world.Buildings = world.Buildings.Without(HasId("bonfire"))
                          .With(Share(Building{"bonfire", BuildingType::Bonfire, BuildingState::Active, 2}));
    // The builder works on a copy of the character; the world sees the changes only once the built
    // character is assigned back below.
    Character::Builder character{*world.Character};
    // The pickaxe starts at 1, which leaves the upgrade line its step to "pickaxe::2".
    character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, 1})};
    if (line.HasBow) character.Tools = character.Tools.With(Share(Tool{ToolType::Bow, 1}));
    // The first letter is tested, so an empty text leaves the character's goods as they are, and
    // the pointer must not be null. Otherwise the text replaces the goods: "rope:2,wood:60" gives
    // two kinds.
    if (*line.Carried) character.Collectables = CollectablesConverter::Read(line.Carried);
    world.Character = character.Build();
    for (const std::string& id : line.OpenSinks) {
        // Fetched before the list is rebuilt without it; the changed copy then takes its place, so
        // the id still occurs once.
        const auto sink = First(world.Sinks, HasId(id));
        world.Sinks = world.Sinks.Without(HasId(id)).With(With(sink, &Sink::Unlocked, true));
    }
}

// Holds no state of its own: the parameter is all that a test gets, and each test makes its own
// game.
class QuestKinds : public testing::TestWithParam<KindLine> {};

TEST_P(QuestKinds, TheBotPlaysTheLineByInputAlone) {
    const KindLine& line = GetParam();
    // Doubled braces stand for single ones in the result. The quests and Progress land inside
    // "progress", while Configuration lands beside it at the top level, so each of those two has
    // to bring its own leading comma when it isn't empty. The signs of the travel line thus become
    // a neighbour of "quests", and the "trader" section a neighbour of "progress".
    Game game{
        Tuned(Format(R"({{"progress": {{"quests": {0}{1}}}{2}}})", line.Quests, line.Progress, line.Configuration))};
    QuestBot bot{game};
    // In the line's order: the first id is where the game restarts, and the last is the one that
    // has to be played in the end.
    const std::vector<std::string> ids = bot.QuestIds();
    // The lambda holds the line by reference, which is sound because the parameter outlives the
    // test's body.
    game.RestartAtQuest(ids.front(), [&](World::Builder& world) { FirstQuestsDone(world, line); });
    // The bot was made before the restart, so it is told of the new start before it plays.
    bot.OnStarted();

    std::vector<std::string> played;
    // The count stops a bot that goes on finding quests: a line of two ends at three played, even
    // if the end is never reported.
    while (!bot.HasEnded() && played.size() <= ids.size()) {
        // An empty id means that no quest is to be noted, so it is left out of the list and
        // doesn't count towards the bound above.
        if (std::string id = bot.PlayQuest(300); !id.empty()) played.push_back(std::move(id));
    }
    // The loop can also stop at its bound, and this tells that from a line played to its end.
    EXPECT_TRUE(bot.HasEnded());
    // A quest fulfilled before its turn opens complete and may pass unseen, as the glade's wood does.
    EXPECT_THAT(ids, testing::IsSupersetOf(played));
    // An assertion that ends the test, because back() on an empty vector below would be undefined.
    ASSERT_FALSE(played.empty());
    // The subset check alone would accept a line broken off early. For "k-build" and "k-after",
    // having played only "k-after" passes, while only "k-build" fails here.
    EXPECT_EQ(played.back(), ids.back());
}

// Each line becomes a test of its own, named like
// Play/QuestKinds.TheBotPlaysTheLineByInputAlone/UseASink. When changing a line, keep its parts in
// step: OpenSinks names the sink that the quest is focused on, an expedition's unlockQuestId
// repeats the id of the line's first quest, and a trade yields what its quest asks for. The rope
// trade pays the whole target of 3 at once for 10 wood and 20 soft; the soft is covered by the 150
// that the world starts with.
INSTANTIATE_TEST_SUITE_P(
    Play, QuestKinds,
    testing::Values(
        KindLine{.Name = "CollectFromAYield", .Quests = R"([
          {"id": "k-stone", "actionType": "collect", "locality": "home", "targetValueType": "collectable",
           "targetValue": "stone:4", "focusObjectType": "hurdle", "focusObjectId": "stone", "rewards": "soft:5"}])"},
        KindLine{.Name = "DestroyByType", .Quests = R"([
          {"id": "k-firs", "actionType": "destroy", "locality": "home", "targetValueType": "hurdle",
           "targetValue": "fir:3", "focusObjectType": "hurdle", "focusObjectId": "type:fir", "rewards": "soft:5"}])"},
        KindLine{.Name = "UseASink",
                 .Quests = R"([
          {"id": "k-fill", "actionType": "use", "locality": "home", "targetValueType": "sink",
           "targetValue": "corn-emitter-sink", "focusObjectType": "sink", "focusObjectId": "corn-emitter-sink",
           "rewards": "soft:5"}])",
                 .OpenSinks = {"corn-emitter-sink"}},
        KindLine{.Name = "BuildOnATimer",
                 .Quests = R"([
          {"id": "k-build", "actionType": "build", "locality": "home", "targetValueType": "building",
           "targetValue": "dormitory-1", "focusObjectType": "sink", "focusObjectId": "dormitory-1-sink",
           "rewards": "soft:5"},
          {"id": "k-after", "actionType": "collect", "locality": "home", "targetValueType": "collectable",
           "targetValue": "wood:2", "focusObjectType": "hurdle", "focusObjectId": "wood", "rewards": "soft:5"}])",
                 .OpenSinks = {"dormitory-1-sink"}},
        KindLine{.Name = "TravelToTheOtherCityAndBack",
                 .Quests = R"([
          {"id": "k-there", "actionType": "trigger", "locality": "varada", "targetValueType": "locality",
           "targetValue": "varada", "focusObjectType": "sign", "focusObjectId": "sign-to-varada", "rewards": "soft:5"},
          {"id": "k-back", "actionType": "trigger", "locality": "home", "targetValueType": "locality",
           "targetValue": "home", "focusObjectType": "sign", "focusObjectId": "sign-to-home", "rewards": "soft:5"}])",
                 .Progress = R"(, "signs": [{"id": "sign-to-varada", "locality": "varada", "unlockQuestId": "k-there"},
                                           {"id": "sign-to-home", "locality": "home", "unlockQuestId": "auto"}])"},
        KindLine{.Name = "CollectOnAnExpedition",
                 .Quests = R"([
          {"id": "k-forest", "actionType": "collect", "locality": "forest_steams", "targetValueType": "collectable",
           "targetValue": "wood:8", "focusObjectType": "hurdle", "focusObjectId": "wood", "rewards": "soft:5"}])",
                 .HasSled = true,
                 .Configuration = R"(, "expeditions": {"values": [
                     {"locality": "forest_steams", "unlockQuestId": "k-forest", "fromMap": true}]})"},
        // The plots that the earlier quests of the game's line open take a share of the wood on the way to the sled.
        KindLine{.Name = "SlayOnTheSecondLevelOfAnExpedition",
                 .Quests = R"([
          {"id": "k-glade", "actionType": "collect", "locality": "forest_steams", "targetValueType": "collectable",
           "targetValue": "wood:8", "focusObjectType": "hurdle", "focusObjectId": "wood", "rewards": "soft:5"},
          {"id": "k-springs", "actionType": "slain", "locality": "forest_steams", "targetValueType": "enemy",
           "targetValue": "wolf:2", "focusObjectType": "enemy", "focusObjectId": "wolf", "rewards": "soft:5"}])",
                 .HasSled = true,
                 .HasBow = true,
                 .Carried = "rope:2,wood:60",
                 .Configuration = R"(, "expeditions": {"values": [
                     {"locality": "forest_steams", "unlockQuestId": "k-glade", "fromMap": true}]})"},
        KindLine{.Name = "CollectByATrade",
                 .Quests = R"([
          {"id": "k-trade", "actionType": "collect", "locality": "home", "targetValueType": "collectable",
           "targetValue": "rope:3", "focusObjectType": "npc", "focusObjectId": "trader", "rewards": "soft:5"}])",
                 .Staffed = {{"trader", NpcType::Trader, "trading-post", BuildingType::TradingPost}},
                 .Configuration = R"(, "trader": {"values": [{"id": "trade-rope", "collectable": "rope:3",
                     "questIndexRange": "0-99", "requiredCollectables": "wood:10,soft:20", "buildingType": "trading_post",
                     "tradeTimeSeconds": 120, "adsSkipSeconds": 60, "maxCount": 0}]})"},
        // The trade lies below the rows that the list shows at first.
        KindLine{.Name = "CollectByATradeFarDownTheList",
                 .Quests = R"([
          {"id": "k-trade", "actionType": "collect", "locality": "home", "targetValueType": "collectable",
           "targetValue": "rope:3", "focusObjectType": "npc", "focusObjectId": "trader", "rewards": "soft:5"}])",
                 .Staffed = {{"trader", NpcType::Trader, "trading-post", BuildingType::TradingPost}},
                 .Configuration = R"(, "trader": {"values": [
                     {"id": "trade-stone", "collectable": "stone:1", "questIndexRange": "0-99", "requiredCollectables": "soft:1",
                      "buildingType": "trading_post", "tradeTimeSeconds": 60, "maxCount": 0},
                     {"id": "trade-plank", "collectable": "plank:1", "questIndexRange": "0-99", "requiredCollectables": "soft:1",
                      "buildingType": "trading_post", "tradeTimeSeconds": 60, "maxCount": 0},
                     {"id": "trade-coal", "collectable": "coal:1", "questIndexRange": "0-99", "requiredCollectables": "soft:1",
                      "buildingType": "trading_post", "tradeTimeSeconds": 60, "maxCount": 0},
                     {"id": "trade-iron", "collectable": "iron:1", "questIndexRange": "0-99", "requiredCollectables": "soft:1",
                      "buildingType": "trading_post", "tradeTimeSeconds": 60, "maxCount": 0},
                     {"id": "trade-corn", "collectable": "corn:1", "questIndexRange": "0-99", "requiredCollectables": "soft:1",
                      "buildingType": "trading_post", "tradeTimeSeconds": 60, "maxCount": 0},
                     {"id": "trade-rope", "collectable": "rope:3", "questIndexRange": "0-99", "requiredCollectables": "wood:10,soft:20",
                      "buildingType": "trading_post", "tradeTimeSeconds": 120, "adsSkipSeconds": 60, "maxCount": 0}]})"},
        KindLine{.Name = "UpgradeAToolAtItsWorkshop",
                 .Quests = R"([
          {"id": "k-pickaxe", "actionType": "upgrade", "locality": "home", "targetValueType": "level",
           "targetValue": "pickaxe::2", "focusObjectType": "building", "focusObjectId": "smithy", "rewards": "soft:5"}])",
                 .Staffed = {{"smith", NpcType::Smith, "smithy", BuildingType::Smithy}}},
        KindLine{.Name = "CollectFromAFactory",
                 .Quests = R"([
          {"id": "k-planks", "actionType": "collect", "locality": "home", "targetValueType": "collectable",
           "targetValue": "plank:2", "focusObjectType": "building", "focusObjectId": "sawmill", "rewards": "soft:5"}])",
                 .Staffed = {{"woodcutter", NpcType::Woodcutter, "sawmill", BuildingType::Sawmill}}}),
    [](const testing::TestParamInfo<KindLine>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Borea
