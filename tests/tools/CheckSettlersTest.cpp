/*
 * Checks the "settlers" rule on small worlds that use the game's real settler templates. The
 * SettlerRules constructor links the game's assets into the project without its worlds;
 * ProblemsWith then writes a config and a town, runs the rule and keeps the lines about that town.
 * ExpeditionSettlerRules builds on the same links but writes an expedition world and its level
 * instead. Settler and Building produce the JSON nodes from which the tests put their worlds
 * together.
 */
#include <filesystem>

#include "base/Format.h"
#include "content/check/Rule.h"
#include "tools/ContentProject.h"

namespace Tools {
namespace {

/// A settler node of that kind with these further fields.
std::string Settler(const std::string& id, const std::string& type, const std::string& more = "") {
    // Further fields land beside NpcBehaviour, not inside it, and must bring their own leading
    // comma, as in , "NavMeshAgent": {...}.
    return R"({"name": ")" + id + R"(", "template": "Npcs/Settler", "NpcBehaviour": {"id": ")" + id +
           R"(", "type": ")" + type + "\"}" + more + "}";
}

/// A building node whose places are (x, z, weight) in the order listed.
std::string Building(const std::string& id, const std::string& type, const std::vector<std::array<float, 3>>& places) {
    std::string names, children;
    // Each place is written twice under one name, in the building's list and as a child node. {{2,
    // 0, 0}, {-2, 0, 0}} gives P0 at x 2 and P1 at x -2, both of weight 0. The names start again
    // at P0 in the next building.
    for (std::size_t place = 0; place < places.size(); ++place) {
        const auto& [x, z, weight] = places[place];
        const std::string name = "P" + std::to_string(place);
        const std::string comma = place ? ", " : "";
        names += comma + "\"" + name + "\"";
        children += comma + R"({"name": ")" + name + R"(", "position": [)" + std::to_string(x) + ", 0, " +
                    std::to_string(z) + R"(], "BuildingNpcPositionBehaviour": {"weight": )" +
                    std::to_string(static_cast<int>(weight)) + "}}";
    }
    return R"({"name": ")" + id + R"(", "template": "Buildings/Parts/Site", "BuildingBehaviour": {"id": ")" + id +
           R"(", "type": ")" + type + R"(", "npcPositions": [)" + names + R"(]}, "children": [)" + children + "]}";
}

class SettlerRules : public ContentProject {
protected:
    /// The game's own settlers and what they are made of, but none of its worlds.
    SettlerRules() {
        namespace fs = std::filesystem;
        // The calls below take no error_code, so a missing folder or a link that cannot be made
        // throws out of the constructor and the test body does not run.
        const fs::path game = Engine::Files::AssetFolder();
        // This one is a real folder, because a link to the game's would bring its worlds along.
        // Whatever is written directly into it also stays out of the game's own folder.
        fs::create_directories(_project.Assets / "templates");
        for (const fs::directory_entry& entry : fs::directory_iterator(game)) {
            if (entry.path().filename() != "templates")
                fs::create_symlink(entry.path(), _project.Assets / entry.path().filename());
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(game / "templates")) {
            // Leaving out the game's worlds keeps the rule's work to the world that a test writes.
            if (entry.path().filename() == "Worlds-Stripped") continue;
            fs::create_symlink(entry.path(), _project.Assets / "templates" / entry.path().filename());
        }
    }

    /// The report on a town with these settlers and these further nodes.
    std::string ProblemsWith(const std::string& settlers, const std::string& nodes,
                             const std::string& world = R"("locality": "Home", "others": ["Settlers", "Hunger"])",
                             const std::string& moreConfig = "") {
        // The smith works at the smithy and the shaman at the bonfire. Text in moreConfig follows
        // the closed "buildings" object, so it must start with a comma.
        Write("content/config/all.json", R"({
            "npc": {"entries": [{"type": "smith", "buildingType": "smithy"}, {"type": "shaman", "buildingType": "bonfire"}]},
            "buildings": {"values": [{"id": "smithy", "buildingType": "smithy", "introduced": true}]})" +
                                             moreConfig + "}");
        // The nodes come without a leading comma, which is added here only if there are some;
        // otherwise the list would end in a stray comma. The names in "others" refer to the two
        // nodes written below, Settlers and Hunger.
        Write("assets/templates/Town.json", R"({"WorldBehaviour": {)" + world + R"(}, "children": [
            {"name": "Settlers", "NpcsBehaviour": {"npcParent": "."}, "children": [)" +
                                                settlers + R"(]},
            {"name": "Hunger", "HungerBehaviour": {}})" +
                                                (nodes.empty() ? "" : ", " + nodes) + "]}");

        Check check{_project};
        for (const auto& rule : Registered<Rule>::All()) {
            if (rule->Name == "settlers") rule->Run(check);
        }
        std::string report;
        for (const std::string& line : check.Lines()) {
            // The file was written under assets/ but is reported under content/. Lines about other
            // files, such as the linked templates, are dropped, so an empty report means that this
            // town has no problem.
            if (line.starts_with("content/templates/Town.json")) report += line + "\n";
        }
        return report;
    }
};

TEST_F(SettlerRules, NameWhatKeepsSettlersFromTheirPlaces) {
    const std::string fire = R"({"name": "Fire", "tag": "NpcFire", "SphereCollider": {"trigger": true}})";
    const std::string everyone = Settler("anna", "Villager") + "," + Settler("smith", "Smith");
    const std::string seats = Building("bonfire", "Bonfire", {{2, 0, 0}, {-2, 0, 0}});
    const std::string town = fire + "," + seats + "," + Building("smithy", "Smithy", {{5, 5, 0}}) + "," +
                             Building("counter", "Counter", {{9, 0, 0}, {9, -1, 1}, {9, -2, 2}});
    // The complete town must pass first. It has a seat by the fire for each of the two settlers,
    // one place in the smithy, and a counter whose weights run 0, 1, 2 in a straight row.
    EXPECT_EQ(ProblemsWith(everyone, town), "");

    // Most rows break one property of such a town: 9.2 instead of 9 puts a place out of the row,
    // and weights 0 and 2 leave out 1. A row often lacks other buildings too, so it looks for its
    // own problem within the report and tolerates further lines.
    const struct {
        std::string Settlers, Nodes, Problem;
    } cases[] = {
        {everyone, fire + "," + Building("counter", "Counter", {{9, 0, 0}, {9.2f, -1, 1}}), "never moves up"},
        {everyone, fire + "," + Building("counter", "Counter", {{9, 0, 0}, {9, -1, 2}}), "but 1 is missing"},
        {everyone, fire + "," + Building("bonfire", "Bonfire", {{2, 0, 0}, {-2, 0, 1}}), "is never taken"},
        {everyone, fire + "," + Building("bonfire", "Bonfire", {{2, 0, 0}}), "has 1 places of weight 0 for 2"},
        {everyone, fire + "," + Building("smithy", "Smithy", {{5, 5, -1}, {5, 6, 0}}), "a workplace needs one place"},
        {everyone, fire + "," + Building("smithy", "Smithy", {{5, 5, 0}, {5, 6, 0}}), "a workplace needs one place"},
        {Settler("shaman", "Shaman"), fire + "," + seats, "the shaman never walks"},
        {Settler("anna", "Villager", R"(, "NavMeshAgent": {"stoppingDistance": 0.1})"), fire, "its agent stops 0.1"},
        {Settler("anna", "Villager", R"(, "overrides": {"Solid": {"layer": "Default"}})"), fire,
         "is on the layer \"Default\""},
        {everyone, "", "no trigger is tagged \"NpcFire\""},
        {everyone + "," + Settler("smith-2", "Smith"), fire,
         "the introduction of smithy finds its settler by the kind"},
        {Settler("guest", "Traveller", R"(, "NpcQuestEscapeBehaviour": {},
                  "MarkerBehaviour": {"markerType": "Npc", "npcLocality": "Varada"})"),
         fire, "never leaves by \"exit-point-varada\""},
    };
    for (const auto& [settlers, nodes, problem] : cases)
        EXPECT_THAT(ProblemsWith(settlers, nodes), testing::HasSubstr(problem)) << problem;
    // The Hunger node is still in the town, but "others" no longer names it.
    EXPECT_THAT(ProblemsWith(everyone, town, R"("locality": "Home", "others": ["Settlers"])"),
                testing::HasSubstr("is never bound"));
}

TEST_F(SettlerRules, TheHighestFireTheLineAsksForWarmsEveryoneInTown) {
    const std::string town = R"({"name": "Fire", "tag": "NpcFire", "SphereCollider": {"trigger": true}},)" +
                             Building("bonfire", "Bonfire", {{2, 0, 0}, {-2, 0, 0}, {0, 2, 0}});
    const std::string people = Settler("anna", "Villager") + "," + Settler("smith", "Smith") + "," +
                               Settler("dog", "Dog") + "," + Settler("guard", "TrainStocker");
    // This repeats the default for the world, since C++ cannot skip an argument to reach
    // moreConfig behind it.
    const std::string home = R"("locality": "Home", "others": ["Settlers", "Hunger"])";
    // Makes a fire of three levels, with room for one settler at level 1, and one quest that asks
    // for an upgrade. fire(2, 9, 2) has room for 2 at level 2 and 9 at level 3, and the quest's
    // target is "bonfire::2".
    const auto fire = [](int second, int third, int asked) {
        return Base::Format(R"(, "bonfire": {{"levels": [{{"level": 1, "npcCount": 1}}, {{"level": 2, "npcCount": {0}}},
            {{"level": 3, "npcCount": {1}}}]}}, "progress": {{"quests": [{{"id": "grow", "actionType": "upgrade",
            "targetValueType": "level", "targetValue": "bonfire::{2}"}}]}})",
                            second, third, asked);
    };
    // The settler who only comes by train is not the fire's.
    EXPECT_EQ(ProblemsWith(people, town, home, fire(3, 9, 2)), "");
    // Four settlers stand in town, but without the guard 3 count. The room for 9 at level 3 is no
    // help, as the line goes no further than level 2.
    EXPECT_THAT(ProblemsWith(people, town, home, fire(2, 9, 2)),
                testing::HasSubstr("at level 2, the highest that the quest line asks for, warms 2 settlers, but the "
                                   "town has 3"));
    // Level 2 is still one seat short here; what counts is level 3, which the quest now asks for
    // and which holds 3.
    EXPECT_EQ(ProblemsWith(people, town, home, fire(2, 3, 3)), "") << "a higher level asked for has the room";
}

}  // namespace
}  // namespace Tools

namespace Tools {
namespace {

// Inherits the linked assets, but its config holds expeditions alone, without the npc and building
// entries of the town.
class ExpeditionSettlerRules : public SettlerRules {
protected:
    /// The report on an expedition world whose generator has these points and state, with these further nodes.
    std::string ProblemsWithExpedition(const std::string& state, const std::string& nodes,
                                       const std::string& objectives = "villager:1") {
        Write("content/config/all.json", R"({"expeditions": {"levels": [
            {"version": "woods-1", "locality": "forest_steams", "level": 1, "resqueObjectives": ")" +
                                             objectives + R"("}]}})");
        Write("assets/templates/Woods.json", R"({"WorldBehaviour": {"locality": "ForestSteams", "others": ["Rescue"]},
            "children": [
              {"name": "Rescue", "NpcsGeneratorBehaviour": {"npcParent": ".", "template": "Npcs/Settler", "state": ")" +
                                                 state + R"(", "points": ["Point"]}},
              {"name": "Point"})" + (nodes.empty() ? "" : ", " + nodes) +
                                                 "]}");
        Check check{_project};
        for (const auto& rule : Registered<Rule>::All()) {
            if (rule->Name == "settlers") rule->Run(check);
        }
        std::string report;
        for (const std::string& line : check.Lines()) {
            // A problem may lie in the world or in the level's objectives, so lines about either
            // file are kept.
            if (line.find("Woods.json") != std::string::npos || line.find("all.json") != std::string::npos) {
                report += line + "\n";
            }
        }
        return report;
    }
};

TEST_F(ExpeditionSettlerRules, AnExpeditionNeedsAFireAnEscapeAndCagesForLockedSettlers) {
    const std::string fire = R"({"name": "Fire", "tag": "NpcFire", "SphereCollider": {"trigger": true}})";
    const std::string escape = Building("escape", "ArchaeologicalTent", {{4, 4, 0}});
    // With settlers in the state "Frozen", a fire and an escape are enough and no cage is asked
    // for.
    EXPECT_EQ(ProblemsWithExpedition("Frozen", fire + "," + escape), "");

    // One bare world covers three problems at once: no escape, no fire, and no cage although the
    // state is "Locked".
    const std::string bare = ProblemsWithExpedition("Locked", "");
    EXPECT_THAT(bare, testing::HasSubstr("\"escape\""));
    EXPECT_THAT(bare, testing::HasSubstr("NpcFire"));
    EXPECT_THAT(bare, testing::HasSubstr("holds no cage"));

    // The counts differ, 1 and 2, but the kind appears in two entries, and that is what the rule
    // reports.
    EXPECT_THAT(ProblemsWithExpedition("Frozen", fire + "," + escape, "villager:1,smith:1,villager:2"),
                testing::HasSubstr("asks to rescue Villager twice"));
}

}  // namespace
}  // namespace Tools
