/*
 * Runs chosen cook steps on small projects and checks the files they leave, the problems they name
 * and how many jobs they run. Several tests cook the same project twice with a change between,
 * because what a cook skips, redoes or deletes depends on the one before it. A census step
 * registered here makes visible what a later stage finds among the assets.
 */
#include "tools/ContentProject.h"

namespace Tools {

using Cooking = ContentProject;
using testing::HasSubstr;

TEST_F(Cooking, MergesConfigurationAndStrings) {
    // b.json is written first on purpose: the list still comes out as 1, 2, 3, since a.json is
    // merged before it. The equal "ads" values do not clash.
    Write("content/config/b.json", R"({"sinks": {"list": [3], "time": 2}, "ads": true})");
    Write("content/config/a.json", R"({"sinks": {"list": [1, 2]} /* the first two */, "ads": true})");
    Write("content/strings/en/a.json", R"({"yes": "Yes"})");
    Write("content/strings/en/b.json", R"({"no": "No"})");
    Write("content/strings/fr/a.json", R"({"yes": "Oui"})");
    CookWith({"configuration", "strings"});

    EXPECT_EQ(Asset("settings/params-fallback.json"), R"({"sinks":{"list":[1,2,3],"time":2},"ads":true})");
    EXPECT_EQ(Asset("strings/strings-default.json"), R"({"no":"No","yes":"Yes"})");
    EXPECT_EQ(Asset("strings/strings-fr.json"), R"({"yes":"Oui"})");
}

TEST_F(Cooking, NamesEveryProblemWithItsFileAndNode) {
    Write("content/config/a.json", R"({"sinks": {"time": 1}})");
    Write("content/config/b.json", R"({"sinks": {"time": 2}})");
    Write("content/strings/en/a.json", R"({"yes": "Yes"})");
    Write("content/strings/en/b.json", R"({"yes": "Aye"})");
    Write("content/strings/en/c.json", R"({"no": "No", "no": "Nay"})");
    Write("content/templates/Broken.json", "{");

    const std::string report = ProblemsOf({"configuration", "strings", "templates"});
    EXPECT_THAT(report,
                HasSubstr("content/config/b.json: sinks.time: clashes with the value in content/config/a.json"));
    EXPECT_THAT(report, HasSubstr("content/strings/en/b.json: yes: is already in content/strings/en/a.json"));
    EXPECT_THAT(report, HasSubstr(R"(content/strings/en/c.json: the key "no" is given twice)"));
    EXPECT_THAT(report, HasSubstr("content/templates/Broken.json: "));
    // The second run changes no input, so it would succeed or report less if failed sources were
    // remembered as done.
    EXPECT_EQ(ProblemsOf({"configuration", "strings", "templates"}), report) << "a failure must not pass for fresh";
}

TEST_F(Cooking, RedoesOnlyWhatChangedAndRemovesOnlyWhatItMade) {
    Write("content/templates/A.json", "[1]");
    Write("content/templates/B.json", "[2]");
    Write("assets/notes.txt", "mine");
    // The number returned counts the jobs that ran, so an unchanged project gives 0.
    EXPECT_EQ(CookWith({"templates"}), 2);
    EXPECT_EQ(CookWith({"templates"}), 0);

    Write("content/templates/A.json", "[3]");
    EXPECT_EQ(CookWith({"templates"}), 1);
    // A's output and B's source go missing together. The single job counted next is A being made
    // again; B's output is deleted without a job, and notes.txt, which no step made, stays.
    std::filesystem::remove(_project.Assets / "templates/A.json");
    std::filesystem::remove(_folder / "content/templates/B.json");
    EXPECT_EQ(CookWith({"templates"}), 1);
    EXPECT_EQ(Asset("templates/A.json"), "[3]");
    EXPECT_THAT(_project.Files("assets"), testing::ElementsAre("assets/notes.txt", "assets/templates/A.json"));
}

TEST_F(Cooking, ReusesAnotherFolderOnlyForTheSameInputs) {
    Write("content/templates/A.json", "[1]");
    Write("content/templates/B.json", "[2]");
    CookWith({"templates"});
    std::filesystem::rename(_project.Assets, _folder / "other");
    // This text is not what cooking A.json would give, so finding it later proves that the file
    // was taken from the other folder. B's source has changed, so its old output there must not be
    // used.
    Write("other/templates/A.json", "reused");
    Write("content/templates/B.json", "[3]");

    CookWith({"templates"}, {.Reuse = _folder / "other"});
    EXPECT_EQ(Asset("templates/A.json"), "reused");
    EXPECT_EQ(Asset("templates/B.json"), "[3]");
}

/// A late step that cooks a note of how many templates it finds among the assets.
std::vector<CookJob> PlanCensus(const Project& project) {
    // The count is taken while planning, not when the job runs, so the assets must already be up
    // to date by then. The job captures it by value because it outlives this call.
    const std::string count = std::to_string(project.Files("assets/templates").size());
    return {{.Name = count, .Run = [count] { return CookedFiles{{"census", count}}; }}};
}
// Registration puts the step in the list that every cook here starts from, but CookWith drops it
// unless a test names it.
const Registered<CookStep> census{{.Name = "census", .Stage = 1, .Plan = PlanCensus}};

TEST_F(Cooking, ALaterStageDoesNotSeeTheFilesOfASourceThatIsGone) {
    Write("content/templates/Old.json", "{}");
    CookWith({"templates", "census"});
    std::filesystem::rename(_folder / "content/templates/Old.json", _folder / "content/templates/New.json");
    CookWith({"templates", "census"});
    // Were Old.json still among the assets when the census is planned, the count would be 2.
    EXPECT_EQ(Asset("census"), "1");
}

}  // namespace Tools
