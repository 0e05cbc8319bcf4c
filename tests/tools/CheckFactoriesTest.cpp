/*
 * Writes a small content project, runs the rule registered as "factories" on it and compares its
 * report with what one row of `factories.values` should bring up. The sound row must give an empty
 * report, and each faulty row a report that holds a given phrase.
 */
#include "content/check/Rule.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

class FactoryRules : public ContentProject {
protected:
    /// The report on a configuration with this row of `factories.values`.
    std::string ProblemsWith(const std::string& row) {
        Write("content/config/factories.json", R"({"factories": {"values": [)" + row + "]}}");
        Write("assets/templates/Town.json", R"({"WorldBehaviour": {"locality": "Home"}})");
        Check check{_project};
        // The rule is picked by its name. With none registered as "factories" the report would
        // stay empty: the sound row would still pass, and the faulty rows would show the loss.
        for (const auto& rule : Registered<Rule>::All()) {
            if (rule->Name == "factories") rule->Run(check);
        }
        std::string report;
        for (const std::string& line : check.Lines()) report += line + "\n";
        return report;
    }
};

TEST_F(FactoryRules, NameARowThatCouldNeverOrWouldEndlesslyProduce) {
    EXPECT_EQ(ProblemsWith(R"({"id": "mill", "collectableType": "plank", "requiredCollectables": "wood:2,stone:1",
                                "amount": 1, "duration": 10, "maxCollectables": "wood:20,stone:1"})"),
              "");
    // One cycle takes wood:2, so a store of wood:20 has room and a store of wood:1 has not; a
    // missing maxCollectables counts as no room.
    const struct {
        std::string Row, Problem;
    } cases[] = {
        {R"({"id": "mill", "requiredCollectables": "wood:2", "duration": 0, "maxCollectables": "wood:20"})",
         "duration"},
        {R"({"id": "mill", "requiredCollectables": "wood:2", "duration": 5})", "room for at least 2 of Wood"},
        {R"({"id": "mill", "requiredCollectables": "wood:2", "duration": 5, "maxCollectables": "wood:1"})", "room"},
        {R"({"id": "mill", "duration": 5})", "the inputs that one cycle takes"},
    };
    for (const auto& [row, problem] : cases) EXPECT_THAT(ProblemsWith(row), testing::HasSubstr(problem));
}

}  // namespace
}  // namespace Tools
