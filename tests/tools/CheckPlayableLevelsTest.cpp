/*
 * Checks the "playable-levels" rule, which tells whether a player can reach and do what a level
 * asks for. ProblemsWith builds one level from the yard, a set of objectives and extra nodes, runs
 * the rule and returns its lines as one string. The test assembles its obstacles from JSON
 * fragments, such as a pen, a ledge, a ladder, fires and stands, and runs a table of levels
 * through it. A level that can be finished must give an empty report; the others must name the
 * level, the file and each expected problem.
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

// The result begins with ", " so that it can follow the yard or another node directly. Where it
// opens a list, the caller cuts these two characters off with substr(2).
std::string Hurdle(const std::string& name, const std::string& type, float x, float z) {
    return Base::Format(
        R"(, {{"name": "{0}", "position": [{2}, 0, {3}], "HurdlePlaceholder": {{"id": "{0}", "type": "{1}", "shownAs": "Stub"}}}})",
        name, type, x, z);
}

// Each call writes the same set of paths, so a case replaces what the one before it wrote.
class PlayableLevelsRule : public ContentProject {
protected:
    /// The report on one level of the yard with these objectives and these nodes besides.
    std::string ProblemsWith(const std::string& objectives, const std::string& nodes, const std::string& world = "") {
        // The objectives follow a comma and so may not be empty; they can carry further level
        // fields, such as "required". The version "yard:0:0" and the locality "forest_steams" lead
        // to the file ForestSteams/yard.json written below.
        Write("content/config/expeditions.json",
              R"({"expeditions": {"levels": [{"version": "yard:0:0", "locality": "forest_steams", "level": 1, )" +
                  objectives + "}]}}");
        // The amounts matter to the cases: one strongbox gives one gatewoodkey, enough for a
        // single gate, and granite is the one hurdle that takes a pickaxe of level 2.
        Write("content/config/hurdles.json", R"({"hurdles": {"values": [
            {"type": "fir", "toolType": "pickaxe", "toolLevel": 1, "emitLevels": "0:wood:2"},
            {"type": "granite", "toolType": "pickaxe", "toolLevel": 2, "emitLevels": "0:stone:2"},
            {"type": "strongbox", "toolType": "pickaxe", "toolLevel": 1, "emitLevels": "0:gatewoodkey:1"}]}})");
        Write("content/config/sinks.json",
              R"({"sinks": {"blockers": [{"type": "gate", "required": "gatewoodkey:1"},
                  {"type": "ladder", "required": "wood:2,gatewoodkey:1"}]}})");
        Write("assets/templates/Stub.json", "{}");
        // `world` adds fields to WorldBehaviour and must begin with a comma. In the yard, the two
        // wall pieces cover x from -15 to -2 and from 2 to 15; the gap of 4 m is as wide as the
        // gate's closed collider, so nothing passes beside the gate.
        Write("assets/templates/Worlds-Stripped/ForestSteams/yard.json",
              R"({"WorldBehaviour": {"locality": "ForestSteams")" + world + R"(}, "children": [)" + std::string{Yard} +
                  nodes + "]}");
        Check check{_project};
        for (const auto& rule : Registered<Rule>::All()) {
            // Should no rule have this name, the playable levels would still pass on an empty
            // report, and the rest would fail.
            if (rule->Name == "playable-levels") rule->Run(check);
        }
        std::string report;
        for (const std::string& line : check.Lines()) report += line + "\n";
        return report;
    }
};

TEST_F(PlayableLevelsRule, NamesWhatThePlayerCannotGetTo) {
    const std::string firs = R"("destroyObjectives": "fir:2")";
    // Four walls 1 m thick stand round (-8, -4), centred 2.5 m from it. They leave a room 4 m
    // square, from x -10 to -6 and z -6 to -2, with no opening.
    const std::string box =
        R"(, {"name": "Pen", "position": [-8, 0, -4], "BoxCollider": {"center": [0, 1, -2.5], "size": [6, 2, 1]},
        "BoxCollider#2": {"center": [0, 1, 2.5], "size": [6, 2, 1]}, "BoxCollider#3": {"center": [-2.5, 1, 0], "size": [1, 2, 6]},
        "BoxCollider#4": {"center": [2.5, 1, 0], "size": [1, 2, 6]}})";
    // A shelf 3 m high east of the start, whose south face a ladder can be put up against once repaired.
    const std::string ledge =
        R"(, {"name": "Ledge", "position": [10, 0, -2], "BoxCollider": {"center": [0, 1.5, 0], "size": [8, 3, 8]}},
        {"name": "Top", "position": [0, 3, 0], "children": [)" +
        Hurdle("a", "fir", 9, -1).substr(2) + Hurdle("b", "fir", 11, 0) + "]}";
    // Makes the trigger at one end of the ladder, placed relative to the ladder's "Repaired" node.
    // Unlike Hurdle it has no leading comma, so the caller writes the separators.
    const auto ring = [](const std::string& name, float y, float z) {
        return Base::Format(
            R"({{"name": "{0}", "position": [0, {1}, {2}], "SphereCollider": {{"trigger": true, "radius": 0.6}},
            "LadderTriggerBehaviour": {{"root": "Target", "collider": ".", "icon": "Target", "background": "Target", "line": "Target",
             "progress": "Target", "target": "Target"}}, "children": [{{"name": "Target", "Image": {{}}}}]}})",
            name, y, z);
    };
    // The ledge's south face is at z -6 and the ladder stands at z -6.2. Its "Up" ring lies on the
    // ground at z -7.3, and its "Down" ring 3 m up at z -4.9, on the shelf where both firs are.
    // "Repaired" starts inactive, so the way up exists only once the ladder is paid for. Its price
    // includes wood:2, yet the level with just the key below must pass: the lack of wood down
    // there is not held against it.
    const std::string ladder =
        R"(, {"name": "Ladder", "position": [10, 0, -6.2], "LadderBlockerBehaviour": {"type": "ladder", "locked": "Broken",
        "idle": "Repaired", "sinkPoint": "Sink", "sinkTarget": "Sink", "puff": "Stub"}, "children": [{"name": "Broken"}, {"name": "Sink", "position": [0, 0, -2.7]},
        {"name": "Repaired", "active": false, "LadderBehaviour": {"downPoint": "Foot", "upPoint": "Top", "toUpTrigger": "Up", "toDownTrigger": "Down"},
         "children": [{"name": "Foot", "position": [0, 0, -0.35]}, {"name": "Top", "position": [0, 3, -0.35]},
          )" +
        ring("Up", 0, -1.1) + ", " + ring("Down", 3, 1.3) + "]}]}";
    // A camp fire whose hearth stones are solid, so that nobody stands on its centre.
    const auto fire = [](float x, float z) {
        // The stones reach 0.6 m from the centre and the trigger 2.2 m, so a player beside the
        // stones is still within the fire's reach. In the pen, whose walls run from 2 to 3 m out,
        // the trigger ends inside the walls and cannot be touched from outside.
        return Base::Format(R"(, {{"name": "Fire", "position": [{0}, 0, {1}], "children": [
            {{"name": "Hearth", "tag": "NpcFire", "SphereCollider": {{"trigger": true, "radius": 2.2}}}},
            {{"name": "Stones", "BoxCollider": {{"center": [0, 0.4, 0], "size": [1.2, 0.8, 1.2]}}}}]}},
            {{"name": "Settlers", "NpcsGeneratorBehaviour": {{"npcParent": ".", "template": "Stub", "state": "Frozen", "points": ["../Frozen"]}}}},
            {{"name": "Frozen", "position": [4, 0, -4]}})",
                            x, z);
    };
    // An advert stand with a solid counter, claimed from the box around it.
    const auto stand = [](float x, float z) {
        // The counter fills a radius of 0.6 m and the claiming box reaches 1.5 m to each side,
        // which leaves room to stand in it. Within the pen the box stays clear of the walls, so it
        // cannot be entered from outside.
        return Base::Format(
            R"(, {{"name": "Stand", "position": [{0}, 0, {1}], "RewardedOfferBehaviour": {{"buttonLayout": ".",
            "claimButton": "Claim", "claimText": "Claim/Label", "collectableImages": ["Claim/Icon"], "collectableTexts": ["Claim/Label"],
            "collectableParent": ".", "sinkCollider": "Box"}},
            "children": [{{"name": "Solid", "CapsuleCollider": {{"center": [0, 0.4, 0], "radius": 0.6, "height": 0.8}}}},
                         {{"name": "Box", "BoxCollider": {{"trigger": true, "center": [0, 1, 0], "size": [3, 2, 3]}},
                          "SinkColliderBehaviour": {{"collider": ".", "useCanvasSize": false}}}},
                         {{"name": "Claim", "Button": {{}}, "RewardedVideoButtonView": {{"adsButton": ".", "availableRoot": ".",
                          "unavailableRoot": ".", "loadingText": "Label"}},
                          "children": [{{"name": "Label", "Text": {{}}}}, {{"name": "Icon", "Image": {{}}}}]}}]}})",
            x, z);
    };
    const std::string rescue = R"("resqueObjectives": "villager:1")";
    // Passed as `world`, hence the leading comma; it lists the stands that the world offers for
    // rewarded offers.
    const std::string stands = R"(, "rewardedOffers": ["Stand"])";
    // Cases come in pairs that differ in one fact. A fir at (-8, -4) in the pen is a problem when
    // "fir:2" needs both firs, and none when "fir:1" can be met by the one outside. The gate's key
    // at (6, -3) lies before the wall at z 5 and opens the way; at (6, 10) it lies behind the gate
    // it should open. Two gates at one key each need 2, but one strongbox gives 1.
    const struct {
        std::string Case, Objectives, Nodes;
        std::vector<std::string> Problems;  // none: the level can be played to its end
        // The default lets the rows without a reward stand leave this field out.
        std::string World = "";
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
        {"on a ledge, up a ladder whose key is before it",
         firs,
         ledge + ladder + Hurdle("key", "strongbox", -4, -8),
         {}},
        {"on a ledge, up a ladder that cannot be repaired",
         firs,
         ledge + ladder,
         {"yard/Top/b: ", "a hurdle \"fir\" at (11, 0)", "Ladder at (10, -6) stays closed: it needs GateWoodKey"}},
        {"on a ledge without a ladder", R"("destroyObjectives": "fir:1")", ledge, {"a hurdle \"fir\" at (11, 0)"}},
        {"a fire with stones of its own", rescue, fire(-5, -6), {}},
        {"a fire in the pen",
         rescue,
         fire(-8, -4) + box,
         {"yard/Fire/Hearth: ", "a fire tagged \"NpcFire\" at (-8, -4)"}},
        {"a reward stand in the open", R"("rewardedOffers": "wood:5")", stand(4, -6), {}, stands},
        {"a reward stand in the pen",
         R"("rewardedOffers": "wood:5")",
         stand(-8, -4) + box,
         {"yard/Stand: ", "needs its reward stand at (-8, -4)"},
         stands},
        {"two rewarded offers and one stand",
         R"("rewardedOffers": "wood:5,stone:5")",
         stand(4, -6),
         {"has 2 rewarded offers, but the world's rewardedOffers names a stand for only 1 of them"},
         stands},
    };
    for (const auto& [name, objectives, nodes, problems, world] : cases) {
        const std::string report = ProblemsWith(objectives, nodes, world);
        // No expected problems means that the whole report must be empty, so a stray complaint
        // fails the case as well.
        if (problems.empty()) {
            EXPECT_EQ(report, "") << name;
            continue;
        }
        // A tool that is too weak is reported against the level's configuration, the other
        // problems against the world's file. The choice hangs on the case's name, so renaming that
        // row means changing the text here too.
        EXPECT_THAT(report, HasSubstr(name == "a hurdle the tools cannot break" ? "expeditions.json"
                                                                                : "ForestSteams/yard.json: yard"))
            << name;
        // The index counts from 0 while the level carries its own number, so the single entry
        // shows as levels[0] and level 1.
        EXPECT_THAT(report, HasSubstr("expeditions.levels[0] (level 1 of ForestSteams)")) << name;
        // Each phrase is looked for separately, so neither their order nor the lines they stand on
        // matter.
        for (const std::string& problem : problems) EXPECT_THAT(report, HasSubstr(problem)) << name;
    }
}

}  // namespace
}  // namespace Tools
