/*
 * Turns a sound file into named recipes. Keys that start with a lower-case letter are instruments,
 * the others list clip names. ReadRecipes first gathers the instruments, since a recipe may use
 * any of them, then reads the recipes and gives a copy to each clip name.
 */
#include "content/sound/RecipeFile.h"

#include <nlohmann/json.hpp>
#include <regex>

#include "base/Text.h"
#include "content/Problems.h"
#include "content/sound/RecipeReader.h"

namespace Tools {
namespace {

using Base::Json;

bool IsInstrumentName(std::string_view key) {
    return !key.empty() && Base::IsAsciiLower(key.front());
}

Json ReadObject(const Project& project, const std::string& file) {
    Json json = project.ReadJson(file);
    if (!json.is_object()) throw Base::ContentError(file + ": must be an object from name to recipe");
    return json;
}

void AddInstruments(Json& instruments, const Json& entries, const std::string& file) {
    for (const auto& [name, instrument] : entries.items()) {
        if (!IsInstrumentName(name)) continue;
        // Shared and local instruments have one set of names, so a file cannot override a shared
        // one.
        if (instruments.contains(name)) throw Base::ContentError(fmt::format("{}: {}: the name is taken", file, name));
        instruments[name] = instrument;
    }
}

/// "Hit Hit1-3" gives Hit, Hit1, Hit2 and Hit3.
std::vector<std::string> ClipNames(const std::string& key) {
    // The lazy \w*? leaves the digits to the range: "Hit10-12" splits into Hit, 10 and 12, where a
    // greedy match would take Hit1 and 0.
    static const std::regex Pattern{R"(([A-Z]\w*?)(?:(\d{1,2})-(\d{1,2}))?)"};
    std::vector<std::string> names;
    for (const std::string& word : Base::Split(key, ' ')) {
        std::smatch match;
        if (!std::regex_match(word, match, Pattern)) throw Base::FormatError(Base::Quoted(word) + " is no clip name");
        if (!match[2].matched) {
            names.push_back(word);
            continue;
        }
        // The numbers go through stoi, so "Hit01-03" starts with Hit1, not Hit01.
        for (int number = std::stoi(match[2]); number <= std::stoi(match[3]); ++number) {
            names.push_back(match.str(1) + std::to_string(number));
        }
    }
    return names;
}

}  // namespace

std::vector<std::string> RecipeFiles(const Project& project) {
    std::vector<std::string> files = project.Files(SoundFolder, ".json");
    // The instrument folder lies inside the sound folder; the slash limits the match to files
    // within it.
    std::erase_if(files, [](const std::string& file) { return file.starts_with(std::string(InstrumentFolder) + "/"); });
    return files;
}

std::vector<NamedRecipe> ReadRecipes(const Project& project, const std::string& file) {
    const Json entries = ReadObject(project, file);
    Json instruments = Json::object();
    for (const std::string& shared : project.Files(InstrumentFolder, ".json")) {
        AddInstruments(instruments, ReadObject(project, shared), shared);
    }
    AddInstruments(instruments, entries, file);

    std::vector<NamedRecipe> clips;
    Problems problems;
    for (const auto& [key, entry] : entries.items()) {
        if (IsInstrumentName(key)) continue;
        // A failure is kept while the remaining recipes are still read, so one run reports them
        // together.
        problems.Attempt(file, [&] {
            const Recipe recipe = ReadRecipe(entry, instruments, fmt::format("{}: {}", file, key));
            for (const std::string& name : ClipNames(key)) {
                // A duplicate is still appended, but ThrowIfAny then throws before the list is
                // returned.
                if (std::ranges::count(clips, name, &NamedRecipe::Name)) problems.Add(file, name, "the name is taken");
                clips.push_back({name, recipe});
            }
        });
    }
    problems.ThrowIfAny();
    return clips;
}

}  // namespace Tools
