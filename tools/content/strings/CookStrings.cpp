/*
 * Writes the merged texts of each language as one flat JSON object from key to text. The tables
 * are loaded when the planned job runs, and a problem found while loading ends the job before it
 * makes a file.
 */
#include <nlohmann/json.hpp>

#include "content/cook/CookStep.h"
#include "content/strings/StringTables.h"

namespace Tools {
namespace {

CookedFiles CookStrings(const Project& project) {
    Problems problems;
    const StringTables strings{project, problems};
    problems.ThrowIfAny();

    CookedFiles files;
    for (const auto& [language, table] : strings.Languages()) {
        nlohmann::json texts = nlohmann::json::object();
        for (const auto& [key, entry] : table) texts[key] = entry.Text;
        // The default language gets a fixed name: "en" becomes strings/strings-default.json, while
        // "fr" becomes strings/strings-fr.json.
        const std::string code = language == StringTables::DefaultLanguage ? "default" : language;
        files[fmt::format("strings/strings-{}.json", code)] = texts.dump();
    }
    return files;
}

std::vector<CookJob> Plan(const Project& project) {
    const std::string folder{StringTables::Folder};
    // The job keeps a reference to the project, which must outlive it.
    return {{.Name = folder, .Inputs = {folder, "tools/content/strings"}, .Run = [&project] {
                 return CookStrings(project);
             }}};
}

const Registered<CookStep> step{{.Name = "strings", .Plan = Plan}};

}  // namespace
}  // namespace Tools
