/*
 * Runs the content rule named "enemies" over enemy entries and area rows given as JSON, and checks
 * what it reports. The fixture sets them beside two fixed quests and two templates that each place
 * one area, so a case can refer to a quest or an area that exists or to one that does not. A sound
 * set must give an empty report, and each spoilt one a message with the expected words.
 */
#include "base/Format.h"
#include "content/check/Rule.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

// Passes the rule as it stands, so the cases add to it. It is a plain character pointer, which is
// why they wrap it in std::string before joining a literal to it.
constexpr auto Wolf = R"({"id": "wolf", "type": "wolf", "health": 100, "renderDamage": "20",
    "attack": "true:0:3", "escape": "true:30:5", "detect": "true:3.5", "poises": "0.5:1,0.2:2"})";

class EnemyRules : public ContentProject {
protected:
    /// The report on these entries and area rows, with the area "pack" placed at home and "den" in an expedition.
    std::string ProblemsWith(const std::string& entries, const std::string& areas) {
        Write("content/config/enemies.json",
              R"({"enemies": {"entries": [)" + entries + R"(], "areas": [)" + areas + "]}}");
        // With these two quests, "third" is an unknown id, while the cases that use "first" and
        // "second" fail for another reason than a missing quest.
        Write("content/config/progress.json", R"({"progress": {"quests": [{"id": "first"}, {"id": "second"}]}})");
        // Doubled braces come out as single ones in the formatted text, and {0} and {1} take the
        // locality and the area's id.
        const auto area = [](const char* locality, const char* id) {
            return Base::Format(R"({{"WorldBehaviour": {{"locality": "{0}"}}, "children": [{{"name": "Area",
                "EnemyAreaBehaviour": {{"id": "{1}", "area": "."}}, "BoxCollider": {{"trigger": true}}}}]}})",
                                locality, id);
        };
        Write("assets/templates/Town.json", area("Home", "pack"));
        Write("assets/templates/Camp.json", area("MountainCamp", "den"));
        Check check{_project};
        for (const auto& rule : Registered<Rule>::All()) {
            if (rule->Name == "enemies") rule->Run(check);
        }
        std::string report;
        for (const std::string& line : check.Lines()) report += line + "\n";
        return report;
    }
};

TEST_F(EnemyRules, NameEntriesAndAreasThatWouldNotPlayAsWritten) {
    // The den starts at level 2 and still passes, whereas the pack, placed at home, is reported
    // below when it has no row for level 1.
    const std::string rows = R"({"id": "pack", "level": 1, "maxCount": 3, "enemyIds": "wolf"},
                                {"id": "den", "level": 2, "maxCount": 2, "enemyIds": "wolf"})";
    EXPECT_EQ(ProblemsWith(Wolf, rows), "");

    // Holds the den's row despite its name, with a closing comma, so that a case can put its own
    // row for the pack after it.
    const std::string pack = R"({"id": "den", "level": 2, "maxCount": 2, "enemyIds": "wolf"},)";
    // The second wolf entry is tried in two ways: with another attack, and with the same behaviour
    // but health 150 against the first one's 100.
    const struct {
        std::string Entries, Areas, Problem;
    } cases[] = {
        {R"({"id": "wolf", "type": "wolf", "health": 100, "attack": "yes", "poises": "2:1"})", rows, "true:0:1.5"},
        {R"({"id": "wolf", "type": "wolf", "health": 100, "poises": "2:1"})", rows, "0.5:1,0.2:2"},
        {std::string(Wolf) + R"(, {"id": "big", "type": "wolf", "health": 100, "attack": "true:0:9"})", rows,
         "behaves as wolf, the first entry of its type"},
        {std::string(Wolf) + R"(, {"id": "big", "type": "wolf", "health": 150, "attack": "true:0:3",
            "escape": "true:30:5", "detect": "true:3.5", "poises": "0.5:1,0.2:2"})",
         rows, "above the full bar of wolf"},
        {Wolf, rows + ", " + R"({"id": "pack", "level": 1, "maxCount": 1, "enemyIds": "wolf"})",
         "a second row for the area pack at level 1"},
        {Wolf, pack + R"({"id": "pack", "level": 2, "maxCount": 3, "enemyIds": "wolf"})", "no row for pack at level 1"},
        {Wolf, pack + R"({"id": "pack", "level": 1, "maxCount": 3, "enemyIds": "bear"})", "names the enemy bear"},
        {Wolf, pack + R"({"id": "pack", "level": 1, "maxCount": 3})", "has no enemyIds"},
        {Wolf, pack + R"({"id": "pack", "level": 1, "maxCount": 3, "enemyIds": "wolf", "disableAtQuest": "second"})",
         "disableAtQuest alone"},
        {Wolf, pack + R"({"id": "pack", "level": 1, "maxCount": 3, "enemyIds": "wolf", "enableAtQuest": "third"})",
         "names the quest third"},
        {Wolf,
         rows + ", " + R"({"id": "den", "level": 3, "maxCount": 1, "enemyIds": "wolf", "enableAtQuest": "first"})",
         "leave enableAtQuest empty"},
        {Wolf, rows + ", " + R"({"id": "moor", "level": 1, "maxCount": 1, "enemyIds": "wolf"})", "no locality places"},
    };
    for (const auto& [entries, areas, problem] : cases) {
        // Looks for a part of the report, so a case may raise further problems and still pass.
        EXPECT_THAT(ProblemsWith(entries, areas), testing::HasSubstr(problem)) << problem;
    }
}

}  // namespace
}  // namespace Tools
