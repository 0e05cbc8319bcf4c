/*
 * Runs the content rule named "expeditions" over rows of levels given as JSON and checks what it
 * reports. The fixture supplies a single world, "glade" in ForestSteams, for the rows to name in
 * their version. Sound rows must give an empty report, and each faulty set a message that contains
 * the expected words.
 */
#include "content/check/Rule.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

class ExpeditionRules : public ContentProject {
protected:
    /// The report on a configuration with these rows of `expeditions.levels`, and one world to load.
    std::string ProblemsWith(const std::string& levels) {
        Write("content/config/expeditions.json", R"({"expeditions": {"levels": [)" + levels + "]}}");
        // A version such as "glade:0:0" finds its world by this file's name, so "meadow:0:0" is
        // reported as not existing. The template spells the locality ForestSteams, but the rows
        // must write forest_steams.
        Write("assets/templates/Worlds-Stripped/ForestSteams/glade.json",
              R"({"WorldBehaviour": {"locality": "ForestSteams"}})");
        Check check{_project};
        for (const auto& rule : Registered<Rule>::All()) {
            if (rule->Name == "expeditions") rule->Run(check);
        }
        std::string report;
        for (const std::string& line : check.Lines()) report += line + "\n";
        return report;
    }
};

TEST_F(ExpeditionRules, NameLevelsThatCannotBeLoadedMetOrFound) {
    const std::string one =
        R"({"version": "glade:0:0", "locality": "forest_steams", "level": 1, "collectObjectives": "wood:3"})";
    const std::string two =
        R"({"version": "glade:0:0", "locality": "forest_steams", "level": 2, "collectObjectives": "wood:3"})";
    // Shares level 2 with `two` and differs from it by its expeditionQuestId, so the pair is
    // accepted, provided that the row without a quest comes first.
    const std::string variant =
        R"({"version": "glade:0:0", "locality": "forest_steams", "level": 2, "expeditionQuestId": "q", "collectObjectives": "wood:3"})";
    EXPECT_EQ(ProblemsWith(one + "," + two + "," + variant), "");

    // Most cases are a lone level 1 with one field missing or misspelt. The last two are about the
    // list as a whole: levels 1 and 3 leave a gap at 2, and the variant stands ahead of the plain
    // row for its level.
    const struct {
        std::string Levels, Problem;
    } cases[] = {
        {R"({"locality": "forest_steams", "level": 1, "collectObjectives": "wood:3"})", "version: is missing"},
        {R"({"version": "glade", "locality": "forest_steams", "level": 1, "collectObjectives": "wood:3"})",
         "is not \"id:variation:style\""},
        {R"({"version": "meadow:0:0", "locality": "forest_steams", "level": 1, "collectObjectives": "wood:3"})",
         "which does not exist"},
        {R"({"version": "glade:0:0", "locality": "forest_steams", "level": 1})", "add up to nothing"},
        {R"({"version": "glade:0:0", "locality": "forest_steams", "level": 1, "destroyObjectives": "Fir:2"})",
         "lower case"},
        {R"({"version": "glade:0:0", "locality": "ForestSteams", "level": 1, "collectObjectives": "wood:3"})",
         "underscores"},
        {R"({"version": "glade:0:0", "locality": "home", "level": 1, "collectObjectives": "wood:3"})",
         "seven expedition"},
        {R"({"version": "glade:0:0", "locality": "forest_steams", "level": 1, "expeditionQuestId": "", "collectObjectives": "wood:3"})",
         "leave it out"},
        {one + "," +
             R"({"version": "glade:0:0", "locality": "forest_steams", "level": 3, "collectObjectives": "wood:3"})",
         "without gaps"},
        {one + "," + variant + "," + two, "must be listed first"},
    };
    // Prints the rows when a case fails, since the matcher already shows the words it looked for.
    for (const auto& [levels, problem] : cases)
        EXPECT_THAT(ProblemsWith(levels), testing::HasSubstr(problem)) << levels;
}

}  // namespace
}  // namespace Tools
