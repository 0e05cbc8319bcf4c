/*
 * Checks how a quest's state is derived from the journal and how the short texts for goals and
 * progress are read, changed and written. Completion is not stored per quest but follows from the
 * active quest's place in the line that Line supplies. The value types come out of TryParse, and
 * their AsString must give a text that TryParse accepts again, since that is how progress is kept.
 */
#include <gmock/gmock.h>

#include "base/RecordJson.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/JournalQuery.h"
#include "model/world/World.h"

namespace Borea {
namespace {

using QuestExtensions::TryParse;

Shared<ParamsWrapper> Line() {
    return FromJson<ParamsWrapper>(R"({"progress":{"quests":[{"id":"a"},{"id":"b"},{"id":"c"}]}})");
}

TEST(Journal, AQuestIsDoneByItsPlaceInTheLine) {
    // Done lists the ids reported as completed, with "?" standing for a quest outside the line.
    // Quests before the active one are done, and the active one joins them when Complete. Without
    // an active quest everything is done, but an active id missing from the line makes nothing
    // done, not even "?".
    const struct {
        const char* Active;
        JournalState State;
        std::string_view Done;
    } cases[] = {
        {"b", JournalState::Progress, "a?"},
        {"b", JournalState::Complete, "ab?"},
        {"", JournalState::None, "abc?"},
        {"gone", JournalState::Progress, ""},
    };
    for (const auto& [active, state, expected] : cases) {
        const auto journal = Share(Journal{state, active});
        std::string done;
        for (const char* id : {"a", "b", "c", "?"}) done += IsQuestCompleted(journal, Line(), id) ? id : "";
        EXPECT_EQ(done, expected) << active;
    }
}

TEST(Journal, QueryFindsTheActiveQuest) {
    const JournalQuery found{Share(Journal{.ActiveQuestId = "c"}), Line()};
    EXPECT_EQ(found.Index(), 2);
    EXPECT_EQ(found.Quest()->Id, "c");
    const JournalQuery lost{Share(Journal{.ActiveQuestId = "gone"}), Line()};
    // An active id outside the line is no error: the index is -1 and the quest is null.
    EXPECT_EQ(lost.Index(), -1);
    EXPECT_FALSE(lost.Quest());
}

TEST(Journal, TheObsoleteFlagIsNoChange) {
    // Comparison skips Complete, so setting it alone does not make a journal differ.
    EXPECT_TRUE(Equals(Journal{.Complete = true}, Journal{}));
    EXPECT_FALSE(Equals(Journal{.CurrentValue = "1"}, Journal{}));
}

TEST(QuestValues, GoalsAndProgressHaveAmounts) {
    // The amount is found with or without a type before it, past a blank id, and despite a surplus
    // part at the end. An empty text and a tool, which has no amount, give 0.
    const std::tuple<TargetValueType, const char*, int> cases[] = {
        {TargetValueType::Collectable, "WaterBucket:4:x", 4},
        {TargetValueType::Level, "dormitory: :3", 3},
        {TargetValueType::Hurdle, "7", 7},
        {TargetValueType::Enemy, "wolf:2", 2},
        {TargetValueType::Collectable, "", 0},
        {TargetValueType::Tool, "pickaxe", 0},
    };
    for (const auto& [type, text, amount] : cases) {
        EXPECT_EQ((QuestValue{.TargetValueType = type, .TargetValue = text}).TargetAsAmount(), amount) << text;
        EXPECT_EQ(Journal{.CurrentValue = text}.ValueAmount(type), amount) << text;
    }
    // For npcs the two sides differ: the goal is a list of names and counts them, while the
    // progress is a plain number.
    EXPECT_EQ((QuestValue{.TargetValueType = TargetValueType::Npc, .TargetValue = "a, b"}).TargetAsAmount(), 2);
    EXPECT_EQ(Journal{.CurrentValue = "3"}.ValueAmount(TargetValueType::Npc), 3);
}

TEST(QuestValues, ProgressIsStoredAsItIsReadAgain) {
    // Types are written in lower case, whatever case was read.
    EXPECT_EQ(TryParse<CollectableQuestValue>("WaterBucket:3")->Increase(2).AsString(), "waterbucket:5");
    // An amount stops at zero: 3 - 9 gives 0, not -6.
    EXPECT_EQ(TryParse<CollectableQuestValue>("wood:3")->Decrease(9).AsString(), "wood:0");
    // A missing hurdle type leaves its colon behind, and ":5" reads back to the same text. A
    // missing enemy type is written as "none" instead.
    EXPECT_EQ(TryParse<HurdleQuestValue>("4")->Increase(1).AsString(), ":5");
    EXPECT_EQ(TryParse<HurdleQuestValue>(":5")->AsString(), ":5");
    EXPECT_EQ(TryParse<EnemyQuestValue>("2")->Increase(1).AsString(), "none:3");
    EXPECT_EQ(TryParse<UpgradeQuestValue>("Bow: :2")->Id, "");
    EXPECT_TRUE(TryParse<NpcQuestValues>("smith , hunter")->Contains("hunter"));
    // The type is taken from the id's part before the dash.
    EXPECT_EQ(TryParse<BuildingQuestValue>("dormitory-2")->TypeOpt, BuildingType::Dormitory);
}

TEST(QuestValues, TheWorldDecidesTheTypeOfABuilding) {
    const auto world = FromJson<World>(R"({"buildings":[{"id":"dormitory-2","type":"bonfire"}]})");
    // The world's record outranks the name: "dormitory-2" is a bonfire there. An id the world does
    // not hold gives None, even though its name would suggest a dormitory.
    EXPECT_EQ(TryParse<BuildingQuestValue>("dormitory-2")->TypeSafe(*world), BuildingType::Bonfire);
    EXPECT_EQ(TryParse<BuildingQuestValue>("dormitory-3")->TypeSafe(*world), BuildingType::None);
}

TEST(QuestValues, MalformedTextsAreErrors) {
    // An empty text means no value and does not throw; a text that is present but unreadable does.
    EXPECT_FALSE(TryParse<ToolQuestValue>(""));
    EXPECT_THROW(TryParse<ToolQuestValue>("spoon"), FormatError);
    EXPECT_THROW(TryParse<CollectableQuestValue>("wood"), FormatError);
    EXPECT_THROW(TryParse<BuildingQuestValue>("castle-1"), FormatError);
    EXPECT_THROW(TryParse<HurdleQuestValue>("pine"), FormatError);
}

}  // namespace
}  // namespace Borea
