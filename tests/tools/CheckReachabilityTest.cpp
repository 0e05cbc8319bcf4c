/*
 * Checks the "reachability" rule, which reports what a level asks for but a player who starts at
 * the Character marker cannot get to. Each row of the table gives objectives and extra nodes;
 * ReachabilityRule::ProblemsWith puts the objectives into a config with one level and the nodes
 * into the Yard world, runs the rule and joins its lines into one report. The walls, the hurdle
 * types and the price of the gate are shared by the rows, so a row's own coordinates and
 * objectives decide whether its level can be finished.
 */
#include "base/Format.h"
#include "content/check/Rule.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

using testing::AllOf;
using testing::HasSubstr;

/// A yard 30 m square, split at z 5 by a wall whose only way through is a gate at the origin's north.
constexpr auto Yard = R"(
    {"name": "Bounds", "BoxCollider": {"center": [0, -0.5, 0], "size": [30, 1, 30]},
     "BoxCollider#2": {"center": [-8.5, 1, 5], "size": [13, 2, 1]}, "BoxCollider#3": {"center": [8.5, 1, 5], "size": [13, 2, 1]}},
    {"name": "Start", "position": [0, 0, -10], "MarkerBehaviour": {"markerType": "Character"}},
    {"name": "Gate", "position": [0, 0, 5], "GateBlockerBehaviour": {"type": "gate", "sinkPoint": "Sink", "sinkTarget": "Sink", "openSound": "WoodenGatesOpens",
     "animator": ".", "closedCollider": "Closed", "openCollider": "Sink"}, "Animator": {},
     "children": [{"name": "Closed", "BoxCollider": {"center": [0, 1, 0], "size": [4, 2, 1]}, "NavMeshObstacle": {"center": [0, 1, 0], "size": [4, 2, 1]}},
                  {"name": "Sink", "position": [0, 0, -2]}]})";

std::string Hurdle(const std::string& name, const std::string& type, float x, float z) {
    // The leading comma lets hurdles be strung together and appended to Yard, which ends without
    // one. The name serves as the id too, and doubled braces come out as single ones.
    return Base::Format(
        R"(, {{"name": "{0}", "position": [{2}, 0, {3}], "HurdlePlaceholder": {{"id": "{0}", "type": "{1}", "shownAs": "Stub"}}}})",
        name, type, x, z);
}

class ReachabilityRule : public ContentProject {
protected:
    /// The report on one level of the yard with these objectives and these nodes besides.
    std::string ProblemsWith(const std::string& objectives, const std::string& nodes) {
        // The locality is "forest_steams" here but "ForestSteams" in the world, its folder and the
        // report, so the rule has to match the two spellings.
        Write("content/config/expeditions.json",
              R"({"expeditions": {"levels": [{"version": "yard:0:0", "locality": "forest_steams", "level": 1, )" +
                  objectives + "}]}}");
        // A level 1 pickaxe is enough for fir and strongbox, while granite takes level 2. The
        // strongbox is the one source of the key, and it gives a single one.
        Write("content/config/hurdles.json", R"({"hurdles": {"values": [
            {"type": "fir", "toolType": "pickaxe", "toolLevel": 1, "emitLevels": "0:wood:2"},
            {"type": "granite", "toolType": "pickaxe", "toolLevel": 2, "emitLevels": "0:stone:2"},
            {"type": "strongbox", "toolType": "pickaxe", "toolLevel": 1, "emitLevels": "0:gatewoodkey:1"}]}})");
        Write("content/config/sinks.json",
              R"({"sinks": {"blockers": [{"type": "gate", "required": "gatewoodkey:1"}]}})");
        // Hurdle names this template in "shownAs", so the project needs a file for it, even an
        // empty one.
        Write("assets/templates/Stub.json", "{}");
        // The walls run from x -15 to -2 and from 2 to 15, and the closed gate, 4 m wide at x 0,
        // fills the gap. Yard is a plain character pointer, so it must become a std::string before
        // it can be joined to a literal.
        Write("assets/templates/Worlds-Stripped/ForestSteams/yard.json",
              R"({"WorldBehaviour": {"locality": "ForestSteams"}, "children": [)" + std::string{Yard} + nodes + "]}");
        Check check{_project};
        for (const auto& rule : Registered<Rule>::All()) {
            // The other registered rules are skipped, as this small project is not built to
            // satisfy them. The rows that expect a problem also prove that the rule was found and
            // run.
            if (rule->Name == "reachability") rule->Run(check);
        }
        std::string report;
        for (const std::string& line : check.Lines()) report += line + "\n";
        return report;
    }
};

TEST_F(ReachabilityRule, NamesWhatThePlayerCannotGetTo) {
    const std::string firs = R"("destroyObjectives": "fir:2")";
    // Four walls around (-8, -4) leave a closed room from x -10 to -6 and z -6 to -2. A hurdle at
    // its centre is on the start's side of the gate but still out of reach.
    const std::string box =
        R"(, {"name": "Pen", "position": [-8, 0, -4], "BoxCollider": {"center": [0, 1, -2.5], "size": [6, 2, 1]},
        "BoxCollider#2": {"center": [0, 1, 2.5], "size": [6, 2, 1]}, "BoxCollider#3": {"center": [-2.5, 1, 0], "size": [1, 2, 6]},
        "BoxCollider#4": {"center": [2.5, 1, 0], "size": [1, 2, 6]}})";
    // Objectives are bare JSON fields, several if parted by commas, and Nodes start with a comma
    // or are empty. Positions tell the story: z below 5 is the start's side, so a strongbox at (6,
    // -3) opens the way to firs at z 9, while one at (6, 10) lies behind the gate it should open.
    const struct {
        std::string Case, Objectives, Nodes;
        std::vector<std::string> Problems;  // none: the level can be played to its end
    } cases[] = {
        {"in the open", firs, Hurdle("a", "fir", 4, -4) + Hurdle("b", "fir", -4, -2), {}},
        {"walled in",
         firs,
         Hurdle("a", "fir", 4, -4) + Hurdle("b", "fir", -8, -4) + box,
         {"yard/b: ", "a hurdle \"fir\"", "(-8, -4), which cannot be reached from the Character marker at (0, -10)"}},
        {"walled in, with one to spare",
         R"("destroyObjectives": "fir:1")",
         Hurdle("a", "fir", 4, -4) + Hurdle("b", "fir", -8, -4) + box,
         {}},
        {"behind the gate, with its key before it",
         firs,
         Hurdle("a", "fir", 4, 9) + Hurdle("b", "fir", -4, 9) + Hurdle("key", "strongbox", 6, -3),
         {}},
        {"behind the gate, with its key behind it too",
         firs,
         Hurdle("a", "fir", 4, 9) + Hurdle("b", "fir", -4, 9) + Hurdle("key", "strongbox", 6, 10),
         {"a hurdle \"fir\" at (4, 9)", "Gate at (0, 5) stays closed: it needs GateWoodKey"}},
        {"a gate to open whose key is before it",
         R"("blockerableObjectives": "gate:1")",
         Hurdle("key", "strongbox", 6, -3),
         {}},
        {"two gates to open with one key",
         R"("blockerableObjectives": "gate:2")",
         Hurdle("key", "strongbox", 6, -3) +
             R"(, {"name": "Gate2", "position": [6, 0, -6], "GateBlockerBehaviour": {"type": "gate",
            "sinkPoint": "Sink", "sinkTarget": "Sink", "openSound": "WoodenGatesOpens", "animator": ".", "closedCollider": "Sink",
            "openCollider": "Sink"}, "Animator": {}, "children": [{"name": "Sink", "position": [0, 0, -2]}]})",
         {"needs 2 GateWoodKey for its cages and blockers, but only 1 can be found"}},
        {"a gate to open without a key",
         R"("blockerableObjectives": "gate:1")",
         "",
         {"a blocker \"gate\" that can be opened", "cannot be reached before it opens"}},
        {"wood, from a fir behind the gate",
         R"("collectObjectives": "wood:4")",
         Hurdle("a", "fir", 0, 10),
         {"something that gives wood at (0, 10)"}},
        {"a hurdle the tools cannot break",
         R"("destroyObjectives": "granite:1")",
         Hurdle("g", "granite", 3, -3),
         {"takes a pickaxe of level 2, but the level requires only level 1: ask for \"pickaxe:2\""}},
        {"the right tool for it",
         R"("destroyObjectives": "granite:1", "required": "pickaxe:2")",
         Hurdle("g", "granite", 3, -3),
         {}},
        {"no such hurdle at all",
         R"("destroyObjectives": "fir:1")",
         "",
         {"needs a hurdle \"fir\", but the world has none"}},
    };
    for (const auto& [name, objectives, nodes, problems] : cases) {
        const std::string report = ProblemsWith(objectives, nodes);
        if (problems.empty()) {
            EXPECT_EQ(report, "") << name;
            continue;
        }
        // A tool that is too weak is reported against the config, where "required" is set, and the
        // other problems against the world. The choice hangs on the text of the case name, so
        // renaming that case means changing it here too.
        EXPECT_THAT(report, HasSubstr(name == "a hurdle the tools cannot break" ? "expeditions.json"
                                                                                : "ForestSteams/yard.json: yard"))
            << name;
        EXPECT_THAT(report, HasSubstr("expeditions.levels[0] (level 1 of ForestSteams)")) << name;
        // The pieces are looked for one by one, so their order in the report and the words between
        // them do not matter.
        for (const std::string& problem : problems) EXPECT_THAT(report, HasSubstr(problem)) << name;
    }
}

}  // namespace
}  // namespace Tools
