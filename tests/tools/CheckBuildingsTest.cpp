/*
 * Runs the content rule named "buildings" over small projects made of JSON strings and compares
 * what it reports. The fixture writes one configuration and one town, runs the rule and joins its
 * lines into a report, while a helper builds the node of a sound building for the cases to spoil.
 * An empty report means that the content passed; otherwise a case looks for a telling piece of the
 * message.
 */
#include "content/check/Rule.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

class BuildingRules : public ContentProject {
protected:
    /// The report on a town with a hut and these nodes beside it, and with these rows of `buildings.values` and
    /// `sinks.values`.
    std::string ProblemsWith(const std::string& nodes, const std::string& buildings, const std::string& sinks) {
        // The rows go between the brackets as they are, so a caller with several puts the commas
        // between them. The bonfire gets two levels because one alone would add a problem of its
        // own to the report.
        Write("content/config/all.json", R"({"bonfire": {"levels": [{"level": 1}, {"level": 2}]},
            "buildings": {"values": [)" + buildings +
                                             R"(]}, "sinks": {"values": [)" + sinks + "]}}");
        Write("assets/templates/Town.json", R"({"WorldBehaviour": {"locality": "Home"}, "children": [)" + nodes + "]}");

        Check check{_project};
        // The other registered rules are passed over, so their findings stay out of the report. If
        // no rule had this name the report would be empty as well, which the cases that expect a
        // message would reveal.
        for (const auto& rule : Registered<Rule>::All()) {
            if (rule->Name == "buildings") rule->Run(check);
        }
        std::string report;
        for (const std::string& line : check.Lines()) report += line + "\n";
        return report;
    }
};

/// A building with walls that carve, and `more` among its fields and children.
std::string Building(const std::string& id, const std::string& fields = "", const std::string& children = "") {
    // `fields` lands inside BuildingBehaviour and `children` after the Plot node, so either must
    // open with a comma unless it is empty.
    return R"({"name": ")" + id + R"(", "BuildingBehaviour": {"id": ")" + id +
           R"(", "type": "Sawmill", "idleParent": "Built", "lockedParent": "Plot")" + fields +
           R"(}, "children": [{"name": "Built", "NavMeshObstacle": {}}, {"name": "Plot"})" + children + "]}";
}

TEST_F(BuildingRules, NameWhatAFoundationOrALookWouldMiss) {
    const std::string hut = Building("hut");
    const std::string row = R"({"id": "hut", "buildingType": "sawmill", "constructionType": "house"})";
    const std::string sink = R"({"id": "hut-sink", "unlockedObjects": "building:hut"})";
    // The ids "hut" and "hut-append-sink" pass beside "hut-sink", whereas "hut-2-sink" below does
    // not. The mill passes as a second Sawmill because its constructionType is the same as the
    // hut's.
    EXPECT_EQ(ProblemsWith(hut + "," + Building("mill"),
                           row + R"(,{"id": "mill", "buildingType": "sawmill", "constructionType": "house"})",
                           sink + R"(,{"id": "hut", "unlockedObjects": "sink:hut-sink"},{"id": "hut-append-sink"})"),
              "");

    const std::string room = R"(, "inside": "Rooms", "npcPositions": ["Work"])";
    const std::string rooms = R"(, {"name": "Rooms", "BoxCollider": {"trigger": true, "size": [4, 2, 4]},
                                    "BuildingInsideBehaviour": {"collider": "."}})";
    // Each case departs from the sound hut, row and sink in one of the three pieces, so the
    // message can be traced to that change.
    const struct {
        std::string Nodes, Buildings, Sinks, Problem;
    } cases[] = {
        {hut, row, R"({"id": "west-yard", "unlockedObjects": "building:hut"})", "name the sink after the building"},
        {hut, row, sink + R"(,{"id": "hut-2-sink"})", "the sink \"hut-2-sink\" holds the id \"hut\" too"},
        {hut, row + R"(,{"id": "mill", "buildingType": "sawmill", "constructionType": "factory"})", sink,
         "is built as a House, since that is the constructionType of the first Sawmill, hut"},
        {R"({"name": "Hut", "BuildingBehaviour": {"id": "hut", "type": "Sawmill", "idleParent": ".", "lockedParent": "."}})",
         row, sink, "its walls need a NavMeshObstacle"},
        {Building("hut", room, rooms + R"(, {"name": "Work", "BuildingNpcPositionBehaviour": {}})"), row, sink,
         "its interior covers the settler's place"},
        {Building("hut", "", R"(, {"name": "Shell", "BuildingEffectsBehaviour": {}})"), row, sink, "has no base"},
        {Building("hut", "", R"(, {"name": "Roof", "BuildingItemAppearBehaviour": {}})"), row, sink, "has no dust"},
    };
    for (const auto& [nodes, buildings, sinks, problem] : cases)
        EXPECT_THAT(ProblemsWith(nodes, buildings, sinks), testing::HasSubstr(problem)) << problem;

    // A bridge shows both its looks while the mesh is built, and a place outside the rooms is no matter.
    const std::string bridge =
        R"({"name": "Span", "BuildingBehaviour": {"id": "span", "type": "Bridge", "idleParent": ".", "lockedParent": "."}})";
    // The room's box is 4 wide. Work without a position counts as covered by it in the case above,
    // while 5 along x is clear of it.
    const std::string aside = R"(, {"name": "Work", "position": [5, 0, 0], "BuildingNpcPositionBehaviour": {}})";
    EXPECT_EQ(ProblemsWith(bridge + "," + Building("hut", room, rooms + aside), row, sink), "");
}

// Writes its own configuration, since `ProblemsWith` has two bonfire levels built in.
TEST_F(BuildingRules, ABonfireNeedsTwoLevels) {
    Write("content/config/all.json",
          R"({"bonfire": {"levels": [{"level": 1}]}, "buildings": {"values": []}, "sinks": {"values": []}})");
    Write("assets/templates/Town.json", R"({"WorldBehaviour": {"locality": "Home"}})");
    Check check{_project};
    for (const auto& rule : Registered<Rule>::All()) {
        if (rule->Name == "buildings") rule->Run(check);
    }
    // Stops the test here if nothing was reported, because the next check dereferences the first
    // line.
    ASSERT_EQ(check.Lines().size(), 1);
    EXPECT_THAT(*check.Lines().begin(),
                testing::HasSubstr("at least two levels, for a top and a rising fire, but has 1"));
}

}  // namespace
}  // namespace Tools
