/*
 * Checks the "objects" rule, which looks at hurdles, groups, sinks and the character of a city.
 * ProblemsWith writes the configuration and a Town template around the nodes and rows it is given,
 * runs the rule and returns its lines as one string. The tests first show a city that gives no
 * problem, then change one thing at a time and look for the phrase that names it.
 */
#include "content/check/Rule.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

/// The character's values, with a speed for every way of moving.
const std::string Character = R"({
    "speeds": [{"type": "walk", "value": 3}, {"type": "run", "value": 5}, {"type": "freezing", "value": 3},
               {"type": "shooting", "value": 3}, {"type": "varada", "value": 5}, {"type": "boat", "value": 4}],
    "boosters": [{"type": "powerful"}, {"type": "speed"}],
    "capacities": [{"type": "aufeis", "enabled": true, "maxAmount": 40, "renderMultiplier": 3}]})";

// The defaults describe a complete character and a marker for its start, so a test changes just
// the part it is about. `start` is pasted in front of the Hut node and needs its own trailing
// comma; an empty string leaves the marker out.
class ObjectRules : public ContentProject {
protected:
    /// The report on a city whose hurdle registry holds these nodes, with these rows of `sinks.values`.
    std::string ProblemsWith(const std::string& nodes, const std::string& sinks,
                             const std::string& character = Character,
                             const std::string& start = R"({"MarkerBehaviour": {"markerType": "Character"}},)") {
        Write("content/strings/en/sinks.json", R"({"sink.hut-sink": "Hut"})");
        Write("content/config/all.json", R"({
            "character": )" + character + R"(,
            "hurdles": {"groups": [{"id": "early", "unlockQuestId": "first"}, {"id": "late", "unlockQuestId": "second"}], "values": [
                {"type": "fir", "toolType": "pickaxe", "displayLevels": "", "emitLevels": ""},
                {"type": "heap", "toolType": "shovel", "displayLevels": "", "emitLevels": ""}]},
            "progress": {"quests": [{"id": "first"}, {"id": "second"}]},
            "sinks": {"blockers": [], "values": [)" +
                                             sinks + "]}}");
        // Prop is an empty template on purpose: the Place below is shown as Prop, which brings
        // "Prop is no hurdle".
        Write("assets/templates/Prop.json", "{}");
        Write("assets/templates/Place.json", R"({"HurdlePlaceholder": {"id": "a", "type": "fir", "shownAs": "Prop"}})");
        Write("assets/templates/Town.json",
              R"({"WorldBehaviour": {"locality": "Home", "hurdles": "Hurdles"}, "children": [
            )" + start +
                  R"(
            {"name": "Hut", "MarkerBehaviour": {"markerType": "Building", "subjectId": "hut"}},
            {"name": "Hurdles", "HurdlesBehavior": {}, "HurdlesBufferRenderer": {}, "children": [)" +
                  nodes + "]}]}");

        Check check{_project};
        // A rule missing from the registry would leave the report empty, so the clean city alone
        // proves little; the cases with a phrase show that the rule ran.
        for (const auto& rule : Registered<Rule>::All()) {
            if (rule->Name == "objects") rule->Run(check);
        }
        std::string report;
        for (const std::string& line : check.Lines()) report += line + "\n";
        return report;
    }
};

// The fields are laid over those of the Place template. Place with "type": "oak" keeps the id "a",
// and two calls with nothing give two hurdles with that same id.
std::string Place(const std::string& fields) {
    return R"({"template": "Place", "HurdlePlaceholder": {)" + fields + "}}";
}

TEST_F(ObjectRules, NameWhatWouldBeLostOrNeverShown) {
    const auto sink =
        R"({"MarkerBehaviour": {"markerType": "Sink", "sinkType": "Default", "subjectId": "hut-sink", "target": "/Hut"}})";
    const auto aimless =
        R"({"MarkerBehaviour": {"markerType": "Sink", "sinkType": "Default", "subjectId": "hut-sink"}})";
    // The chain is complete: hut unlocks the sink, whose marker has a target and whose row unlocks
    // the building and a source with an amount. "source:coins:5" passes here, while "source:coins"
    // fails below.
    EXPECT_EQ(ProblemsWith(sink, R"({"id": "hut", "unlockedObjects": "sink:hut-sink"},
                                    {"id": "hut-sink", "unlockedObjects": "building:hut,source:coins:5"})"),
              "");

    const struct {
        std::string Nodes, Sinks, Problem;
    } cases[] = {
        {Place(R"("id": "a:b")"), "", "a:b"},
        {Place(R"("tags": ["x,y"])"), "", "x,y"},
        {Place("") + "," + Place(""), "", "another hurdle has the id"},
        {Place(R"("type": "oak")"), "", "no type \"oak\""},
        {Place(R"("type": "heap")"), "", "only a pickaxe or a sickle"},
        {Place(""), "", "Prop is no hurdle"},
        {R"({"HurdlesGroupBehaviour": {"id": "early"}})", "", "is the first quest"},
        {R"({"active": false, "HurdlesGroupBehaviour": {"id": "late"}})", "", "must be active"},
        {R"({"SinksBehaviour": {"parent": "."}})", "", "is never bound"},
        {sink, "", "sinks.values has no"},
        {aimless, R"({"id": "hut-sink"})", "the sink has no target"},
        {"", R"({"id": "a", "unlockedObjects": "source:coins"})", "needs an amount"},
        {"", R"({"id": "a", "unlockedObjects": "sink:b"})", "cannot unlock the sink"},
    };
    // A case may bring up more than its own problem, as each Place also shows as Prop, so the
    // phrase is searched for and the report is not compared as a whole.
    for (const auto& [nodes, sinks, problem] : cases)
        EXPECT_THAT(ProblemsWith(nodes, sinks), testing::HasSubstr(problem));
}

TEST_F(ObjectRules, NameTheCharactersMissingValuesAndStart) {
    // The empty last argument drops the marker from the town, with the character's values left
    // complete.
    EXPECT_THAT(ProblemsWith("", "", Character, ""), testing::HasSubstr("no marker of the type Character"));

    const struct {
        std::string From, To, Problem;
    } cases[] = {
        {R"({"type": "boat", "value": 4})", R"({"type": "boat", "value": 0})", "speed above 0 for Boat"},
        {R"(, {"type": "run", "value": 5})", "", "speed above 0 for Run"},
        {R"(, {"type": "speed"})", "", "no Speed booster"},
        {R"("renderMultiplier": 3)", R"("renderMultiplier": 0)", "aufeis capacity"},
    };
    // Each case edits a new copy of the text. Where an entry is removed, `From` starts with the
    // comma before it, so that the list stays valid JSON.
    for (const auto& [from, to, problem] : cases) {
        std::string character = Character;
        // If `from` no longer occurs in Character, find gives npos and replace throws
        // std::out_of_range, so an outdated case fails instead of testing the unchanged values.
        character.replace(character.find(from), from.size(), to);
        EXPECT_THAT(ProblemsWith("", "", character), testing::HasSubstr(problem));
    }
}

}  // namespace
}  // namespace Tools
