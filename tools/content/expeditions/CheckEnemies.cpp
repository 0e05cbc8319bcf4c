// What the wolves and their areas expect of the configuration and of the localities' templates.
#include <map>
#include <set>

#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "content/templates/Templates.h"
#include "expeditions/enemies/EnemyAreaBehaviour.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "scene/core/WorldBehaviour.h"

namespace Tools {
namespace {

using namespace Borea;

/// Parses a compact text, and names the form it should have when it cannot.
template <class Parse>
void RequireForm(Check& check, const std::string& file, const std::string& node, const std::string& text,
                 std::string_view form, Parse parse) {
    // The parsed value is dropped: parsing is done only to see whether it throws, and an exception
    // becomes a problem at the node, so the remaining checks of the row still run.
    try {
        parse();
    } catch (const std::exception&) {
        check.Add(file, node, Format("\"{0}\" is not of the form {1}", text, form));
    }
}

// Checks each entry by itself and then against the first row of the same type, its leader. The
// order of the rows therefore matters: moving one to the front can change which of them are
// reported.
void CheckEntries(Check& check, const Configuration& config, const EnemiesWrapper& enemies) {
    std::map<EnemyType, Shared<EnemyEntry>> firsts;
    for (int row = 0; row < enemies.Entries.Count(); ++row) {
        const EnemyEntry& entry = *enemies.Entries[row];
        // The row number matches the index in the merged document, which lets FileOf find the file
        // that added this very entry.
        const std::string node = Format("enemies.entries[{0}]", row);
        const std::string file = config.FileOf(node);
        if (entry.Type == EnemyType::None) check.Add(file, node, "has no type");
        if (entry.Health <= 0) check.Add(file, node, "has no health");
        RequireForm(check, file, node + ".attack", entry.AttackText, "true:0:1.5", [&] { entry.Attack(); });
        RequireForm(check, file, node + ".escape", entry.EscapeText, "true:health:distance", [&] { entry.Escape(); });
        RequireForm(check, file, node + ".detect", entry.DetectText, "true:radius", [&] { entry.Detect(); });
        RequireForm(check, file, node + ".poises", entry.PoisesText, "0.5:1,0.2:2", [&] {
            if (const auto poises = entry.Poises()) {
                for (const EnemyPoise poise : *poises) {
                    // A ratio must be above 0 and at most 1, and the seconds must not be negative:
                    // ratios of 0 or 1.5 throw, a ratio of 1 passes.
                    if (poise.Ratio <= 0 || poise.Ratio > 1 || poise.Seconds < 0) throw ContentError("out of range");
                }
            }
        });

        // emplace leaves an existing key alone, so the map keeps the earliest row of each type.
        // Rows without a type are grouped together in the same way.
        const auto [first, isFirst] = firsts.emplace(entry.Type, enemies.Entries[row]);
        if (isFirst) continue;
        const EnemyEntry& leader = *first->second;
        // Compares the texts as written, so two spellings of the same numbers count as different
        // behaviour.
        if (entry.AttackText != leader.AttackText || entry.EscapeText != leader.EscapeText ||
            entry.DetectText != leader.DetectText || entry.PoisesText != leader.PoisesText) {
            check.Add(file, node,
                      Format("behaves as {0}, the first entry of its type: its attack, escape, detect and poises are "
                             "never read",
                             leader.Id));
        }
        // Less health than the leader is allowed. With a leader at 50, an entry at 30 passes and
        // one at 80 is reported.
        if (entry.Health > leader.Health) {
            check.Add(file, node,
                      Format("starts with {0} health, above the full bar of {1}, the first entry of its type",
                             entry.Health, leader.Id));
        }
    }
}

// Checks the area rows without looking at any scene: their keys, their counts and the enemies and
// quests they name.
void CheckAreaRows(Check& check, const Configuration& config, const ParamsWrapper& params) {
    const EnemiesWrapper& enemies = OrBlank(params.Enemies);
    const auto quests = Map(OrBlank(params.Progress).Quests, &QuestValue::Id);
    std::set<std::pair<std::string, int>> seen;
    for (int row = 0; row < enemies.Areas.Count(); ++row) {
        const EnemyAreaEntry& area = *enemies.Areas[row];
        const std::string node = Format("enemies.areas[{0}]", row);
        const std::string file = config.FileOf(node);
        // The key is the id and level together, so one area may have rows for levels 1 and 2 but
        // not two rows for level 1.
        if (!seen.emplace(area.Id, area.Level).second) {
            check.Add(file, node, Format("is a second row for the area {0} at level {1}", area.Id, area.Level));
        }
        if (area.Level < 1) check.Add(file, node, "has no level: a city's areas are level 1");
        if (area.MaxCount <= 0) check.Add(file, node, "keeps no enemies");
        if (area.EnemyIds().empty()) check.Add(file, node, "has no enemyIds");
        // An empty list was reported just above and adds nothing here.
        for (const std::string& id : area.EnemyIds()) {
            if (!Any(enemies.Entries, HasId(id)))
                check.Add(file, node, Format("names the enemy {0}, which has no entry", id));
        }
        // Only the lone disableAtQuest is reported; enableAtQuest alone, both together or neither
        // pass.
        if (area.EnableAtQuest.empty() && !area.DisableAtQuest.empty()) {
            check.Add(file, node, "sets disableAtQuest alone, so the area comes back at the next quest");
        }
        for (const std::string& quest : {area.EnableAtQuest, area.DisableAtQuest}) {
            // Both quests are optional, so an empty name is no error.
            if (!quest.empty() && !Contains(quests, quest)) {
                check.Add(file, node, Format("names the quest {0}, which the quest line lacks", quest));
            }
        }
    }
}

// Compares scenes and rows in both directions: each area placed in a world needs a row, and each
// row needs a placed area. The ids are gathered first for the second half.
void CheckSceneAreas(Check& check, const Configuration& config, const EnemiesWrapper& enemies) {
    std::set<std::string> placed;
    check.Load<Templates>().ForEach<EnemyAreaBehaviour>(
        [&](const std::string&, const EnemyAreaBehaviour& area) { placed.insert(area.Id()); });
    for (const auto& [file, top] : check.Load<Templates>().All()) {
        const auto world = top->GetComponent<WorldBehaviour>();
        // Only templates with a world at the top say which locality they are, and the rules below
        // depend on that.
        if (!world) continue;
        // Inactive areas are included, so one that is switched off in the template still needs its
        // row.
        for (const auto& area : top->GetComponentsInChildren<EnemyAreaBehaviour>(Engine::Inactive::Include)) {
            const std::string& id = area->Id();
            const std::string node = area->Owner().Name();
            if (id.empty()) {
                check.Add(file, node, "has no id");
                // An area without an id could match no row, and going on would report it a second
                // time.
                continue;
            }
            const auto rows = Filter(enemies.Areas, HasId(id));
            if (IsCity(world->Locality)) {
                // A city needs a row at level 1 exactly, while an expedition accepts any level: an
                // area whose only row is for level 2 passes in an expedition and is reported in a
                // city.
                if (!Any(rows, Where(&EnemyAreaEntry::Level, 1))) {
                    check.Add(file, node,
                              Format("has no row for {0} at level 1 in enemies.areas, so it stays empty", id));
                }
                // Cities may enable an area at a quest, so the check further down is skipped for
                // them.
                continue;
            }
            if (rows.empty())
                check.Add(file, node, Format("has no row for {0} in enemies.areas, so it stays empty", id));
            for (const Shared<EnemyAreaEntry>& row : rows) {
                if (!row->EnableAtQuest.empty()) {
                    // Filter has dropped the row's index, so the file is looked up for the list as
                    // a whole and the area's id serves as the node.
                    check.Add(config.FileOf("enemies.areas"), id,
                              Format("enables at the quest {0} in an expedition, where only the quest active right "
                                     "then would add it: leave enableAtQuest empty",
                                     row->EnableAtQuest));
                }
            }
        }
    }
    // Goes row by row, so an unplaced area with three levels is reported three times.
    for (const Shared<EnemyAreaEntry>& row : enemies.Areas) {
        if (!placed.contains(row->Id)) {
            check.Add(config.FileOf("enemies.areas"), row->Id, "is the row of an area that no locality places");
        }
    }
}

void CheckEnemies(Check& check) {
    const auto& config = check.Load<Configuration>();
    const auto params = FromParsedJson<ParamsWrapper>(config.Document());
    // Without an enemies section nothing is checked, not even the areas placed in scenes. The
    // calls below rely on this, as they dereference the section.
    if (!params->Enemies) return;
    CheckEntries(check, config, *params->Enemies);
    CheckAreaRows(check, config, *params);
    CheckSceneAreas(check, config, *params->Enemies);
}

const Registered<Rule> enemies{{.Name = "enemies", .Run = CheckEnemies}};

}  // namespace
}  // namespace Tools
