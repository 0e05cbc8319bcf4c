// What the expedition localities and levels expect of the configuration and of the worlds they load.
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/Text.h"
#include "content/check/Rule.h"
#include "content/config/Configuration.h"
#include "content/templates/Templates.h"
#include "model/expeditions/ExpeditionExtensions.h"
#include "model/params/ParamsWrapper.h"
#include "world/loading/IWorldLoader.h"

namespace Tools {
namespace {

using namespace Borea;

// The messages below speak of seven localities, so they have to change along with this list.
constexpr LocalityType ExpeditionLocalities[] = {
    LocalityType::ForestSteams, LocalityType::AbandonedMines, LocalityType::MountainPass, LocalityType::MountainCamp,
    LocalityType::Mines,        LocalityType::RobbersCave,    LocalityType::RobbersCamp};

bool IsExpeditionLocality(LocalityType locality) {
    return std::ranges::find(ExpeditionLocalities, locality) != std::end(ExpeditionLocalities);
}

int ObjectiveSum(const ExpeditionLevel& level) {
    int sum = 0;
    // An objective may be null and then counts as 0.
    for (const auto& objective : AsObjectives(level)) sum += objective ? objective->Amount : 0;
    return sum;
}

// Reads the section in two forms: as typed records for the values, and as raw JSON for what
// parsing loses, namely the spelling and whether a key was given at all. Both are indexed by the
// same row, so their lists must stay in step.
void CheckExpeditions(Check& check) {
    const auto& config = check.Load<Configuration>();
    const Base::Json& document = config.Document();
    // Also guards what follows: indexing a const document with a key it lacks is not allowed, and
    // the record's expeditions are dereferenced unchecked.
    if (!document.contains("expeditions")) return;
    const Base::Json& section = document["expeditions"];
    const auto params = FromParsedJson<ParamsWrapper>(document);
    const auto& expeditions = *params->Expeditions;

    const auto rawLevel = [&](int row) -> const Base::Json& { return section["levels"][row]; };
    const auto spelledInSnakeCase = [](const Base::Json& entry) {
        // A locality that is absent or not a string has no spelling to judge, so it passes here.
        if (!entry.contains("locality") || !entry["locality"].is_string()) return true;
        const std::string text = entry["locality"].get<std::string>();
        // Only the case is compared: "forest_steams" passes and "ForestSteams" does not.
        return text == ToLowerAscii(text);
    };

    for (int row = 0; row < expeditions.Values.Count(); ++row) {
        const std::string place = Format("expeditions.values[{0}]", row);
        if (!IsExpeditionLocality(expeditions.Values[row]->Locality)) {
            check.Add(config.FileOf(place), place + ".locality", "is not one of the seven expedition localities");
        }
        if (!spelledInSnakeCase(section["values"][row])) {
            check.Add(config.FileOf(place), place + ".locality", "is spelled in lower case with underscores");
        }
    }

    // plainLevels gathers the numbers for the check of gaps at the end, while plainSeen tells
    // whether a plain level has come up in an earlier row.
    std::map<LocalityType, std::vector<int>> plainLevels;
    std::set<std::pair<LocalityType, int>> plainSeen;
    for (int row = 0; row < expeditions.Levels.Count(); ++row) {
        const ExpeditionLevel& level = *expeditions.Levels[row];
        const std::string place = Format("expeditions.levels[{0}]", row);
        const auto add = [&](const std::string& field, const std::string& message) {
            check.Add(config.FileOf(place), place + "." + field, message);
        };

        if (!IsExpeditionLocality(level.Locality)) add("locality", "is not one of the seven expedition localities");
        if (!spelledInSnakeCase(rawLevel(row))) add("locality", "is spelled in lower case with underscores");
        // The three tests build on each other: the text must exist before it is split, and have
        // three parts before it is resolved to a world. "a:b" has two parts and stops at the
        // second test.
        if (!level.VersionText || level.VersionText->empty()) {
            add("version", "is missing: it names the world as \"id:variation:style\"");
        } else if (Split(*level.VersionText, ':').size() != 3) {
            add("version", Format("\"{0}\" is not \"id:variation:style\"", *level.VersionText));
        } else {
            try {
                const std::string id = ResourceIdOf(level.Locality, level.Version());
                const std::string path =
                    Format("Worlds-Stripped/{0}/{1}",
                           HasOwnContent(level.Locality) ? "Localities" : NameOf(level.Locality), id);
                const std::string file = Format("templates/{0}.json", path);
                const auto& worlds = check.Load<Templates>().All();
                // Only the end of the path is compared, so whatever folders stand before
                // "templates/" do not matter.
                if (!std::ranges::any_of(worlds, [&](const auto& world) { return world.File.ends_with(file); })) {
                    add("version", Format("loads {0}, which does not exist", path));
                }
            } catch (const Base::Error& error) {
                // Turns a version that cannot be resolved into a problem of this row, so the other
                // rows are still checked.
                add("version", error.what());
            }
        }
        if (ObjectiveSum(level) <= 0) add("objectives", "add up to nothing, so the level would be met on arrival");
        // Read as written: the hurdles compare their types as they are spelled.
        const Base::Json& raw = rawLevel(row);
        if (raw.contains("destroyObjectives") && raw["destroyObjectives"].is_string()) {
            const std::string destroys = raw["destroyObjectives"].get<std::string>();
            if (destroys != ToLowerAscii(destroys)) {
                add("destroyObjectives", Format("\"{0}\" names hurdle types, which are lower case", destroys));
            }
        }

        const bool isPlain = level.ExpeditionQuestId.empty();
        if (isPlain) {
            // The typed field is empty both when the key is absent and when it holds "", so only
            // the raw row can tell the two apart.
            if (rawLevel(row).contains("expeditionQuestId")) {
                add("expeditionQuestId", "is given but empty: leave it out on a plain level");
            }
            plainLevels[level.Locality].push_back(level.Level);
            plainSeen.insert({level.Locality, level.Level});
        } else if (!plainSeen.contains({level.Locality, level.Level})) {
            add("expeditionQuestId",
                Format("comes before the plain level {0}, which must be listed first", level.Level));
        }
    }

    // Covers plain levels only, so a quest level neither fills a gap nor counts as a repeat.
    for (auto& [locality, numbers] : plainLevels) {
        std::ranges::sort(numbers);
        for (int index = 0; index < static_cast<int>(numbers.size()); ++index) {
            // Once sorted, the number at each index must be one more than the index. 1,2,4 fails
            // at index 2, where 3 is due, and 1,1,2 fails at index 1, where 2 is due.
            if (numbers[index] == index + 1) continue;
            check.Add(config.FileOf("expeditions.levels"), "expeditions.levels",
                      Format("{0} numbers its levels {1}, not 1 to {2} without gaps or repeats", locality,
                             Join(numbers, ",", [](int number) { return ToText(number); }), numbers.size()));
            // The message already lists all the numbers, so one report for each locality is
            // enough.
            break;
        }
    }
}

const Registered<Rule> expeditions{{.Name = "expeditions", .Run = CheckExpeditions}};

}  // namespace
}  // namespace Tools
