#include <filesystem>

#include "base/Text.h"
#include "content/check/Rule.h"
#include "content/strings/StringTables.h"

namespace Tools {
namespace {

/// The digits that follow an opening brace: the arguments that the text shows.
std::set<char> PlaceholdersOf(std::string_view text) {
    std::set<char> digits;
    for (size_t at = 1; at < text.size(); ++at) {
        if (text[at - 1] == '{' && Base::IsAsciiDigit(text[at])) digits.insert(text[at]);
    }
    return digits;
}

void CheckTranslations(Check& check) {
    const StringTables& strings = check.Load<StringTables>();
    for (const auto& [language, table] : strings.Languages()) {
        for (const auto& [key, entry] : table) {
            const auto english = strings.English().find(key);
            if (english == strings.English().end()) {
                check.Add(entry.File, key, "has no English text");
            } else if (PlaceholdersOf(entry.Text) != PlaceholdersOf(english->second.Text)) {
                check.Add(entry.File, key, "has other placeholders than the English text");
            }
        }
        if (language == StringTables::DefaultLanguage) continue;
        // Every language stays complete: a text missing in one would show in English there.
        for (const auto& [key, english] : strings.English()) {
            if (table.contains(key)) continue;
            const auto place = std::filesystem::path(english.File).lexically_relative(StringTables::Folder);
            const std::string file =
                (std::filesystem::path(StringTables::Folder) / language / place.lexically_relative(*place.begin()))
                    .generic_string();
            check.Add(file, key, "has no translation");
        }
    }
}

const Registered<Rule> rule{{.Name = "strings", .Run = CheckTranslations}};

}  // namespace
}  // namespace Tools
