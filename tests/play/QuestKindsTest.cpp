#include <gmock/gmock.h>

#include "model/common/RecordChanges.h"
#include "play/bot/QuestBot.h"
#include "support/Tuning.h"

namespace Borea {
namespace {

/// A short line of one kind of quest, on Home as the first quests leave it.
struct KindLine {
    const char* Name;
    /// The quests, as configured.
    const char* Quests;
    /// Sinks that the quests before these would have opened.
    std::vector<std::string> OpenSinks;
};

void PrintTo(const KindLine& line, std::ostream* stream) {
    *stream << line.Name;
}

/// The tools and the lit fire of the first chapter.
void FirstQuestsDone(World::Builder& world, const std::vector<std::string>& openSinks) {
    world.Buildings = world.Buildings.Without(HasId("bonfire"))
                          .With(Share(Building{"bonfire", BuildingType::Bonfire, BuildingState::Active, 2}));
    Character::Builder character{*world.Character};
    character.Tools = {Share(Tool{ToolType::Shovel, 1}), Share(Tool{ToolType::Pickaxe, 1})};
    world.Character = character.Build();
    for (const std::string& id : openSinks) {
        const auto sink = First(world.Sinks, HasId(id));
        world.Sinks = world.Sinks.Without(HasId(id)).With(With(sink, &Sink::Unlocked, true));
    }
}

class QuestKinds : public testing::TestWithParam<KindLine> {};

TEST_P(QuestKinds, TheBotPlaysTheLineByInputAlone) {
    const KindLine& line = GetParam();
    Game game{Tuned(Format(R"({{"progress": {{"quests": {0}}}}})", line.Quests))};
    QuestBot bot{game};
    const std::vector<std::string> ids = bot.QuestIds();
    game.RestartAtQuest(ids.front(), [&](World::Builder& world) { FirstQuestsDone(world, line.OpenSinks); });
    bot.OnStarted();

    std::vector<std::string> played;
    while (!bot.HasEnded() && played.size() <= ids.size()) {
        played.push_back(bot.ActiveQuestId());
        bot.PlayQuest(300);
    }
    EXPECT_TRUE(bot.HasEnded());
    EXPECT_EQ(played, ids);
}

INSTANTIATE_TEST_SUITE_P(Play, QuestKinds,
                         testing::Values(KindLine{"CollectFromAYield", R"([
          {"id": "k-stone", "actionType": "collect", "locality": "home", "targetValueType": "collectable",
           "targetValue": "stone:4", "focusObjectType": "hurdle", "focusObjectId": "stone", "rewards": "soft:5"}])"},
                                         KindLine{"DestroyByType", R"([
          {"id": "k-firs", "actionType": "destroy", "locality": "home", "targetValueType": "hurdle",
           "targetValue": "fir:3", "focusObjectType": "hurdle", "focusObjectId": "type:fir", "rewards": "soft:5"}])"},
                                         KindLine{"UseASink",
                                                  R"([
          {"id": "k-fill", "actionType": "use", "locality": "home", "targetValueType": "sink",
           "targetValue": "corn-emitter-sink", "focusObjectType": "sink", "focusObjectId": "corn-emitter-sink",
           "rewards": "soft:5"}])",
                                                  {"corn-emitter-sink"}},
                                         KindLine{"BuildOnATimer",
                                                  R"([
          {"id": "k-build", "actionType": "build", "locality": "home", "targetValueType": "building",
           "targetValue": "dormitory-1", "focusObjectType": "sink", "focusObjectId": "dormitory-1-sink",
           "rewards": "soft:5"},
          {"id": "k-after", "actionType": "collect", "locality": "home", "targetValueType": "collectable",
           "targetValue": "wood:2", "focusObjectType": "hurdle", "focusObjectId": "wood", "rewards": "soft:5"}])",
                                                  {"dormitory-1-sink"}}),
                         [](const testing::TestParamInfo<KindLine>& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace Borea
