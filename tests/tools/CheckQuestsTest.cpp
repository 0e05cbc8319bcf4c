/*
 * Runs the "quests" rule on a tiny made-up project and compares its report with what each case
 * expects. QuestRules::ProblemsWith writes the English texts, a town, the config of the case and a
 * line of two quests, then asks for the rule's report. The first quest stays fixed, while the
 * fields of the second, "q", come from Quest or the caller. Two tables pair such input with a
 * piece of the expected report, and an empty piece stands for an empty report.
 */
#include <fmt/format.h>

#include "content/check/Rule.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

class QuestRules : public ContentProject {
protected:
    /// The report on a line of a sound first quest and the quest "q".
    std::string ProblemsWith(
        const std::string& quest, const std::string& otherConfig,
        const std::string& lines = R"([{"author": "Smith", "key": "quest.q"}, {"key": "quest.q"}])") {
        // The smith has a name here and the cook has none, which the row with the speaker Cook
        // relies on.
        Write("content/strings/en/quests.json",
              R"({"quest.first": "First", "quest.q": "Second", "npc.smith": "Smith"})");
        // The lines for "q" hang on the smith's marker. The cook is a bare settler, so a talk
        // quest aimed at "cook" is reported as having no lines.
        Write("content/templates/Town.json", R"({"children": [
            {"MarkerBehaviour": {"markerType": "Npc", "subjectId": "smith"},
             "DialogBubbleConfig": {"quests": [{"questId": "q", "lines": )" +
                                                 lines + R"(}]}},
            {"NpcBehaviour": {"id": "cook"}}]})");
        Write("content/config/other.json", otherConfig);
        // The quest is spliced in after the locality, so it must be bare fields with commas
        // between them and no braces around them.
        Write("content/config/progress.json", R"({"progress": {"quests": [
            {"id": "first", "locality": "home", "actionType": "take", "targetValueType": "tool", "targetValue": "shovel"},
            {"id": "q", "locality": "home", )" + quest +
                                                  "}]}}");

        return RuleProblems("quests");
    }
};

std::string Quest(const char* action, const char* type, const char* target, const char* focusType = "none",
                  const char* focusId = "") {
    // A quest without a focus keeps the defaults: Quest("find", "tool", "bow") ends with the focus
    // type "none" and an empty focus id.
    return fmt::format(
        R"("actionType": "{}", "targetValueType": "{}", "targetValue": "{}", "focusObjectType": "{}", "focusObjectId": "{}")",
        action, type, target, focusType, focusId);
}

TEST_F(QuestRules, NameWhatWouldStallOrSpoilTheLine) {
    const std::string talk = Quest("talk", "npc", "smith", "npc", "Smith");
    const std::string wood = Quest("collect", "collectable", "wood:3", "hurdle", "wood");
    // The sign "b" waits for "auto", which is no quest of the line, yet the first row expects an
    // empty report, so the rule must accept that word.
    const auto sign =
        R"({"progress": {"signs": [{"id": "a", "unlockQuestId": "q"}, {"id": "b", "unlockQuestId": "auto"}]}})";
    // Some rows differ from a neighbour by config alone, to pin down the entry that matters:
    // repairing "trading-post-2" passes when the buildings list that id and fails with "{}".
    const struct {
        std::string Quest, Config, Problem;
    } cases[] = {
        {talk, sign, ""},
        {wood, sign, "can open complete"},
        {talk, R"({"progress": {"signs": [{"unlockQuestId": "q"}, {"unlockQuestId": "q"}]}})", "more than one sign"},
        {talk, R"({"progress": {"events": [{"afterQuestId": "q"}, {"afterQuestId": "q"}]}})", "more than one event"},
        {wood, R"({"params": {"default": {"HungerEnableAfterQuest": "typo"}}})", "no quest \"typo\""},
        {wood, R"({"buildings": {"values": [{"id": "b", "stateValues": "q,typo:idle"}]}})", "no quest \"typo\""},
        {Quest("find", "tool", "bow"), "{}", "nothing completes"},
        {Quest("collect", "tool", "bow"), "{}", "takes no target of type Tool"},
        {Quest("repair", "building", "trading-post-2"), R"({"buildings": {"values": [{"id": "trading-post-2"}]}})", ""},
        {Quest("repair", "building", "trading-post-2"), "{}", "no building \"trading-post-2\""},
        {Quest("repair", "building", "old-mill"), "{}", "cannot be read"},
        {Quest("build", "building", "smithy", "building", "smithy"), "{}", "must be its sink's"},
        {Quest("use", "sink", "gate"), R"({"sinks": {"values": [{"id": "gate", "afterQuestId": "first"}]}})", ""},
        {Quest("use", "sink", "gate"), R"({"sinks": {"values": [{"id": "gate"}]}})", "must open after"},
        {Quest("talk", "npc", "cook"), "{}", "has no lines"},
        {Quest("rescue", "npc", "smith,ghost"), "{}", "no settler \"ghost\""},
        {Quest("slain", "enemy", "3", "enemy", "bear"), "{}", "finds no Enemy"},
        {Quest("slain", "enemy", "3", "hurdle", "type:oak"), "{}", "finds no Hurdle"},
        {Quest("slain", "enemy", "3", "npc", "huntress"), "{}", "finds no Npc"},
    };
    for (const auto& [quest, config, problem] : cases) {
        const std::string report = ProblemsWith(quest, config);
        if (problem.empty()) EXPECT_EQ(report, "") << quest;
        // An empty problem is a substring of any report, so for the clean rows the check above is
        // the one that decides.
        EXPECT_THAT(report, testing::HasSubstr(problem)) << quest;
    }
}

TEST_F(QuestRules, NameDialogLinesWithoutTextOrSpeaker) {
    const std::string talk = Quest("talk", "npc", "smith", "npc", "Smith");
    const struct {
        const char* Lines;
        const char* Problem;
    } cases[] = {
        {R"([{"author": "Smith", "key": "talk.missing"}])", "lines[0]: there is no text \"talk.missing\""},
        {R"([{"key": "quest.q"}, {"author": "Blacksmith", "key": "quest.q"}])",
         "lines[1]: there is no kind of settler"},
        {R"([{"author": "Cook", "key": "quest.q"}])", "the speaker Cook has no name"},
    };
    // Quest and config stay fixed, so the lines alone make the difference. Their index counts from
    // 0: "Blacksmith" speaks second and is reported at lines[1].
    for (const auto& [lines, problem] : cases)
        EXPECT_THAT(ProblemsWith(talk, "{}", lines), testing::HasSubstr(problem));
}

}  // namespace
}  // namespace Tools
