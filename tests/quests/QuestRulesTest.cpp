#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "quests/rules/QuestCard.h"
#include "quests/rules/QuestFocus.h"
#include "quests/rules/QuestNeeds.h"
#include "quests/rules/QuestWaits.h"

namespace Borea {
namespace {

using enum CollectableType;
using Action = ActionType;
using Target = TargetValueType;

constexpr auto Configuration = R"({
  "params": {"default": {}},
  "progress": {"signs": [{"id": "to-varada", "locality": "varada"}]},
  "factories": {"values": [{"id": "mill", "collectableType": "plank", "requiredCollectables": "wood:2", "amount": 1}]},
  "trader": {"values": [
    {"id": "late", "collectable": "saw:1", "questIndexRange": "3-9", "requiredCollectables": "iron:9"},
    {"id": "now", "collectable": "saw:1", "questIndexRange": "0-9", "requiredCollectables": "iron:4"}]},
  "buildings": {"levels": [{"id": "dormitory-1", "type": "dormitory", "level": 2, "levelUpSeconds": 10, "levelUpCollectables": "wood:1"},
                           {"id": "dormitory-2", "type": "dormitory", "level": 2, "levelUpSeconds": 20, "levelUpCollectables": "wood:2"}]}
})";

/// A line of one active quest.
struct Scene {
    Scene(Action action, Target type, std::string target, std::string progress = {}) {
        const QuestValue quest{"q", action, LocalityType::Home, ObjectType::Building, "mill", type, std::move(target)};
        ParamsWrapper params = *FromParsedJson<ParamsWrapper>(ParseJson(Configuration));
        params.Progress = Share(ProgressWrapper{.Quests = {Share(quest)}, .Signs = params.Progress->Signs});
        Params = Share(params);
        World.Locality = LocalityType::Home;
        World.Character = Share(Character{});
        World.Journal = Share(Journal{JournalState::Progress, "q", std::move(progress)});
    }

    JournalQuery Query() const { return {World.Journal, Params}; }
    QuestFacts Facts() const { return {Borea::World::Builder{World}.Build(), Params, Share(Properties{})}; }
    CompositeCollectable Needs() const { return NeededCollectables(Query(), Facts()); }

    Shared<ParamsWrapper> Params;
    Borea::World::Builder World;
};

TEST(QuestRules, EveryKindCountsItsProgress) {
    const struct {
        Scene Given;
        const char* Text;
        float Bar;
    } cases[] = {
        {{Action::Collect, Target::Collectable, "wood:10", "wood:4"}, "9/10", 0.9f},
        {{Action::Use, Target::Collectable, "wood:6", "wood:4"}, "6/6", 1},
        {{Action::Collect, Target::Collectable, "wood:10"}, "0/10", 0},
        {{Action::Collect, Target::Collectable, "wood:0", "wood:0"}, "0/0", 0},
        {{Action::Destroy, Target::Hurdle, "fir:5", "7"}, "7/5", 1.4f},
        {{Action::Rescue, Target::Npc, "a,b", "1"}, "1/2", 0.5f},
        {{Action::Slain, Target::Enemy, "wolf:4", "wolf:1"}, "1/4", 0.25f},
        {{Action::Build, Target::Building, "smithy"}, "0/1", 0},
        {{Action::Trigger, Target::Expedition, "chest"}, "0/1", 0},
        {{Action::Trigger, Target::Expedition, "unknown"}, "0/0", 0},
    };
    for (const auto& [scene, text, bar] : cases) {
        QuestFacts facts = scene.Facts();
        facts.Added = {{Wood, 3}};
        facts.Removed = {{Wood, 2}};
        EXPECT_EQ(FetchSliderText(*scene.World.Journal, scene.Query(), facts), text);
        EXPECT_FLOAT_EQ(FetchSliderValue(*scene.World.Journal, scene.Query(), facts), bar) << text;
    }
}

TEST(QuestRules, NeedsComeFromTheFactoryTheTraderOrTheLevel) {
    Scene planks{Action::Collect, Target::Collectable, "plank:10"};
    planks.World.Character = Share(Character{.Collectables = {Collectable::Of(Plank, 3)}});
    planks.World.Sources = {Share(Source{.Id = "mill-source", .Value = Collectable::Of(Plank, 1)})};
    planks.World.Sinks = {Share(Sink{.Id = "mill-append-sink", .Current = {Collectable::Of(Wood, 4)}})};
    EXPECT_EQ(planks.Needs().Safe(Wood), 8);

    EXPECT_EQ(Scene(Action::Collect, Target::Collectable, "saw:1").Needs().Safe(Iron), 4);
    EXPECT_EQ(Scene(Action::Use, Target::Collectable, "wood:5", "wood:2").Needs().Safe(Wood), 3);
    EXPECT_EQ(Scene(Action::Upgrade, Target::Level, "dormitory:dormitory-2:2").Needs().Safe(Wood), 2);
    EXPECT_TRUE(Scene(Action::Upgrade, Target::Level, "").Needs().empty());
    EXPECT_TRUE(Scene(Action::Build, Target::Building, "smithy").Needs().empty());
}

TEST(QuestRules, AnUpgradeWaitsForItsOwnDormitory) {
    const Scene scene{Action::Upgrade, Target::Level, "dormitory:dormitory-2:2"};
    const auto awaited = FindAwaitedActivity(scene.Query(), *scene.Params);
    ASSERT_TRUE(awaited);
    EXPECT_EQ(awaited->Seconds, 20);
    EXPECT_TRUE(awaited->Matches({ActivityType::Dormitory, "dormitory-2"}));
    EXPECT_FALSE(awaited->Matches({ActivityType::Dormitory, "dormitory-1"}));
}

TEST(QuestRules, TheCameraShowsTheNextStep) {
    Scene scene{Action::Deliver, Target::Npc, "smith"};
    QuestValue quest = *scene.Query().Quest();
    const auto shown = [&] { return QuestFocusTarget(quest, *scene.Facts().World, *scene.Params, false).Id; };
    EXPECT_EQ(shown(), "mill");
    scene.World.Npc = {Share(Npc{.Id = "smith", .State = NpcState::Roped})};
    EXPECT_EQ(shown(), "bonfire");
    quest.Locality = LocalityType::Varada;
    EXPECT_EQ(shown(), "to-varada");
    quest.Locality = LocalityType::Mines;
    EXPECT_EQ(shown(), "dogsled");
}

}  // namespace
}  // namespace Borea
