/*
 * Calls the quest rules directly and compares the progress bar, icon, needs, wait and camera
 * target they give for a single quest. Line builds the input: it parses the shared configuration,
 * puts one quest in it and keeps a world builder that a test may alter. Query() and Facts() are
 * put together from the current members on each call, so a change to World or Params has to come
 * before the call that should see it.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "base/RecordJson.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "presentation/catalogues/IAssetsService.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "quests/rules/QuestCard.h"
#include "quests/rules/QuestFocus.h"
#include "quests/rules/QuestIcon.h"
#include "quests/rules/QuestNeeds.h"
#include "quests/rules/QuestWaits.h"
#include "support/Game.h"

namespace Borea {
namespace {

using enum CollectableType;
using Action = ActionType;
using Target = TargetValueType;

// Both trader offers are for a saw but cover different quest ranges, and the two dormitories share
// type and level, so picking the wrong record shows in the numbers: 9 iron instead of 4, or 10
// seconds instead of 20.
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
struct Line {
    Line(Action action, Target type, std::string target, std::string progress = {}) {
        // Unless a test changes it, the quest's focus is the building mill at Home, which the
        // camera test expects when nothing else takes precedence.
        const QuestValue quest{"q", action, LocalityType::Home, ObjectType::Building, "mill", type, std::move(target)};
        ParamsWrapper params = *FromParsedJson<ParamsWrapper>(ParseJson(Configuration));
        // The signs are read from the parsed Progress before it is replaced; without them a quest
        // in Varada would have no sign to lead to.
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
    // A row without a journal value stays at 0/10 whatever goods are on the way. Hurdles are not
    // cut to their target, so 7 of 5 fills the bar to 1.4. A target of zero must give a bar of 0
    // and not a division by zero.
    const struct {
        Line Given;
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
    for (const auto& [line, text, bar] : cases) {
        QuestFacts facts = line.Facts();
        // Both amounts count on top of the journal: wood:4 with 3 added and 2 removed reads 9/10.
        // Rows that are not about wood get the same facts and must not change by them.
        facts.Added = {{Wood, 3}};
        facts.Removed = {{Wood, 2}};
        EXPECT_EQ(FetchSliderText(*line.World.Journal, line.Query(), facts), text);
        EXPECT_FLOAT_EQ(FetchSliderValue(*line.World.Journal, line.Query(), facts), bar) << text;
    }
}

TEST(QuestRules, EveryKindHasItsIcon) {
    const Game game;
    const auto& assets = game.Resolve<IAssetsService>();
    // A target that names no kind still gets an icon: hurdle "2" shows the pickaxe and enemy "3"
    // the fallback.
    const struct {
        Line Given;
        Sprite Icon;
    } cases[] = {
        {{Action::Take, Target::Tool, "bow"}, assets.ToolIcon(ToolType::Bow, 0)},
        {{Action::Build, Target::Building, "smithy"}, Sprite::Load("buildings/Smithy")},
        {{Action::Repair, Target::Building, "trading-post"}, Sprite::Load("buildings/TradingPost-broken")},
        {{Action::Upgrade, Target::Level, "bonfire::3"}, Sprite::Load("buildings/Bonfire-3")},
        {{Action::Sell, Target::Collectable, "corn:2"}, Sprite::Load("items/Corn")},
        {{Action::Use, Target::Collectable, "wood:2"}, Sprite::Load("items/Wood")},
        {{Action::Destroy, Target::Hurdle, "fir:2"}, Sprite::Load("hurdles/fir")},
        {{Action::Destroy, Target::Hurdle, "2"}, Sprite::Load("tools/Pickaxe-1")},
        {{Action::Trigger, Target::Transport, "boat"}, Sprite::Load("transports/Boat")},
        {{Action::Trigger, Target::Expedition, "chest"}, Sprite::Load("hurdles/chest")},
        {{Action::Slain, Target::Enemy, "3"}, assets.FallbackIcon()},
        // A settler that the world does not hold yet is shown by the portrait of its id.
        {{Action::Talk, Target::Npc, "rope-weaver"}, Sprite::Load("portraits/rope-weaver")},
        {{Action::Talk, Target::Npc, "villager-2"}, Sprite::Load("portraits/villager-2")},
    };
    // Each row is copied because the table is const and the loop alters the line's world.
    for (auto [line, icon] : cases) {
        // Only a smithy stands in this world, so the trading post and the bonfire must get their
        // icons without a building to look at.
        line.World.Buildings = {Share(Building{"smithy", BuildingType::Smithy})};
        EXPECT_EQ(FetchIcon(line.Query(), line.Facts(), assets, game.Resolve<ICollectablesService>()), icon)
            << line.Query().Quest()->TargetValue;
    }
}

TEST(QuestRules, NeedsComeFromTheFactoryTheTraderOrTheLevel) {
    Line planks{Action::Collect, Target::Collectable, "plank:10"};
    planks.World.Character = Share(Character{.Collectables = {Collectable::Of(Plank, 3)}});
    planks.World.Sources = {Share(Source{.Id = "mill-source", .Value = Collectable::Of(Plank, 1)})};
    planks.World.Sinks = {Share(Sink{.Id = "mill-append-sink", .Current = {Collectable::Of(Wood, 4)}})};
    // Of 10 planks, 3 are carried and 1 waits in the source, which leaves 6. At 2 wood each that
    // is 12, less the 4 already in the sink.
    EXPECT_EQ(planks.Needs().Safe(Wood), 8);

    // The only quest has index 0, which lies in 0-9 but not in 3-9, so the offer for 4 iron
    // applies.
    EXPECT_EQ(Line(Action::Collect, Target::Collectable, "saw:1").Needs().Safe(Iron), 4);
    EXPECT_EQ(Line(Action::Use, Target::Collectable, "wood:5", "wood:2").Needs().Safe(Wood), 3);

    // Goods flying into the sink that the card points at are needed no more, as its bar already shows.
    Line corn{Action::Use, Target::Collectable, "corn:6", "corn:0"};
    QuestValue toSink = *corn.Query().Quest();
    toSink.FocusObjectType = ObjectType::Sink;
    toSink.FocusObjectId = "counter-append-sink";
    ParamsWrapper params = *corn.Params;
    params.Progress = Share(ProgressWrapper{.Quests = {Share(toSink)}});
    corn.Params = Share(params);
    QuestFacts facts = corn.Facts();
    facts.Removed = {{Corn, 6}};
    facts.PendingSinks = {Share(Sink{.Id = "counter-append-sink"})};
    EXPECT_EQ(CompositeCollectable{NeededCollectables(corn.Query(), facts)}.Safe(Corn), 0);
    EXPECT_EQ(FetchSliderText(*corn.World.Journal, corn.Query(), facts), "6/6");
    EXPECT_EQ(Line(Action::Upgrade, Target::Level, "dormitory:dormitory-2:2").Needs().Safe(Wood), 2);
    // An empty level target has to read as nothing needed, not as an error.
    EXPECT_TRUE(Line(Action::Upgrade, Target::Level, "").Needs().empty());
    EXPECT_TRUE(Line(Action::Build, Target::Building, "smithy").Needs().empty());
}

TEST(QuestRules, AnUpgradeWaitsForItsOwnDormitory) {
    const Line line{Action::Upgrade, Target::Level, "dormitory:dormitory-2:2"};
    const auto awaited = FindAwaitedActivity(line.Query(), *line.Params);
    // The checks below dereference the result, so the test stops here if nothing is awaited.
    ASSERT_TRUE(awaited);
    EXPECT_EQ(awaited->Seconds, 20);
    EXPECT_TRUE(awaited->Matches({ActivityType::Dormitory, "dormitory-2"}));
    EXPECT_FALSE(awaited->Matches({ActivityType::Dormitory, "dormitory-1"}));
}

TEST(QuestRules, TheCameraShowsTheNextStep) {
    Line line{Action::Deliver, Target::Npc, "smith"};
    QuestValue quest = *line.Query().Quest();
    // Captures by reference and builds the facts again on each call, so later changes to quest and
    // line show in the next check.
    const auto shown = [&] { return QuestFocusTarget(quest, *line.Facts().World, *line.Params, false).Id; };
    // The world holds no smith yet, so the quest's own focus is shown.
    EXPECT_EQ(shown(), "mill");
    line.World.Npc = {Share(Npc{.Id = "smith", .State = NpcState::Roped})};
    EXPECT_EQ(shown(), "bonfire");
    quest.Locality = LocalityType::Varada;
    // The configuration has a sign for Varada but none for Mines, where the sled is shown instead.
    EXPECT_EQ(shown(), "to-varada");
    quest.Locality = LocalityType::Mines;
    EXPECT_EQ(shown(), "dogsled");
    // A locality that the map leaves out is entered from the quest's building at Home.
    line.World.Npc = {};
    ParamsWrapper entered = *line.Params;
    entered.Expeditions = Share(ExpeditionsWrapper{
        .Values = {Share(ExpeditionValue{.Locality = LocalityType::Mines, .FromMap = false}),
                   Share(ExpeditionValue{.Locality = LocalityType::MountainCamp, .FromMap = true})}});
    line.Params = Share(entered);
    EXPECT_EQ(shown(), "mill");
    quest.Locality = LocalityType::MountainCamp;
    EXPECT_EQ(shown(), "dogsled");
}

// A quest about two settlers leads to the one who is still in the ice, the card, the camera and the path alike.
TEST(QuestRules, AQuestAboutTwoSettlersLeadsToTheOneStillToFree) {
    using enum NpcState;
    // A roped settler goes first in either place: Roped with Frozen and Idle with Roped both show
    // the bonfire. A delivered one gives way to one in the ice, so Delivered with Frozen shows
    // boris. With both Idle, the quest's own focus, anna, remains.
    const struct {
        NpcState First, Second;
        const char* Shown;
    } cases[] = {
        {Frozen, Frozen, "anna"},     {Roped, Frozen, "bonfire"}, {Delivered, Frozen, "boris"},
        {Idle, Frozen, "boris"},      {Hidden, Locked, "boris"},  {Idle, Roped, "bonfire"},
        {Idle, Delivered, "bonfire"}, {Frozen, Idle, "anna"},     {Idle, Idle, "anna"},
    };
    for (const auto& [first, second, shown] : cases) {
        Line line{Action::Rescue, Target::Npc, "anna,boris"};
        QuestValue quest = *line.Query().Quest();
        quest.FocusObjectType = ObjectType::Npc;
        quest.FocusObjectId = "anna";
        // The world lists boris first, so with both frozen the answer anna cannot come from taking
        // the first settler in the world.
        line.World.Npc = {Share(Npc{.Id = "boris", .State = second}), Share(Npc{.Id = "anna", .State = first})};
        // Facts() returns a temporary, so the world is copied out to serve both checks.
        const World world = *line.Facts().World;
        const std::string context = Format("{0} and {1}", NameOf(first), NameOf(second));
        EXPECT_EQ(QuestFocusTarget(quest, world, *line.Params, false).Id, shown) << context;
        EXPECT_EQ(QuestObjectTarget(quest, world).Id, shown) << context;
    }
}

}  // namespace
}  // namespace Borea
