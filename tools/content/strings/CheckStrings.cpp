#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "base/Enum.h"
#include "base/Format.h"
#include "base/Text.h"
#include "content/check/Rule.h"
#include "content/strings/StringTables.h"
#include "engine/ui/text/PluralRules.h"

namespace Tools {
namespace {

using Engine::PluralCategory;

/// The cases in which a sentence may ask for a name ("npc.smith.genitive"); a sentence names its case under its own
/// key followed by ".case".
const std::set<std::string, std::less<>> Cases{"nominative",   "genitive", "dative",  "accusative",
                                               "instrumental", "locative", "vocative"};
constexpr std::string_view CaseSuffix = ".case";

/// The digits that follow an opening brace: the arguments that the text shows.
std::set<char> PlaceholdersOf(std::string_view text) {
    std::set<char> digits;
    for (size_t at = 1; at < text.size(); ++at) {
        if (text[at - 1] == '{' && Base::IsAsciiDigit(text[at])) digits.insert(text[at]);
    }
    return digits;
}

/// The key and the suffix after its last full stop.
std::pair<std::string_view, std::string_view> Split(std::string_view key) {
    const auto dot = key.rfind('.');
    if (dot == std::string_view::npos) return {key, {}};
    return {key.substr(0, dot), key.substr(dot + 1)};
}

/// The counted text and the form of one of its keys ("days.few").
std::optional<std::pair<std::string_view, PluralCategory>> PluralFormOf(std::string_view key) {
    const auto [base, suffix] = Split(key);
    if (suffix.empty() || Base::ToLowerAscii(suffix) != suffix) return std::nullopt;
    const auto category = Base::TryParseEnum<PluralCategory>(suffix);
    if (!category) return std::nullopt;
    return std::pair{base, *category};
}

/// The key of the text that a grammar key belongs to: the sentence of "hint.no-worker.case", the name of
/// "npc.smith.genitive".
std::optional<std::string_view> GrammarOwnerOf(std::string_view key) {
    const auto [base, suffix] = Split(key);
    if (suffix.empty()) return std::nullopt;
    if (key.ends_with(CaseSuffix) || Cases.contains(suffix)) return base;
    return std::nullopt;
}

std::string FileOf(std::string_view language, const StringTables::Entry& english) {
    const auto place = std::filesystem::path(english.File).lexically_relative(StringTables::Folder);
    return (std::filesystem::path(StringTables::Folder) / language / place.lexically_relative(*place.begin()))
        .generic_string();
}

/// The counted texts of English, each with the placeholders of its "other" form.
std::map<std::string, std::set<char>, std::less<>> CountedTexts(const StringTables::Table& english) {
    std::map<std::string, std::set<char>, std::less<>> counted;
    for (const auto& [key, entry] : english) {
        const auto form = PluralFormOf(key);
        if (!form) continue;
        auto& placeholders = counted[std::string(form->first)];
        if (form->second == PluralCategory::Other) placeholders = PlaceholdersOf(entry.Text);
    }
    return counted;
}

void CheckCountedTexts(Check& check, std::string_view language, const StringTables::Table& table,
                       const StringTables::Table& english) {
    const Engine::PluralRules rules{language};
    const auto& categories = rules.Categories();
    for (const auto& [base, placeholders] : CountedTexts(english)) {
        for (const PluralCategory category : categories) {
            const std::string key = base + "." + Base::NameOf(category, Base::Spelling::Lower);
            const auto found = table.find(key);
            if (found == table.end()) {
                const auto other = english.find(base + ".other");
                const auto& place = other != english.end() ? other->second : english.begin()->second;
                check.Add(FileOf(language, place), key, "has no text for this form of the count");
            } else if (PlaceholdersOf(found->second.Text) != placeholders) {
                check.Add(found->second.File, key, "has other placeholders than the English text");
            }
        }
    }
    for (const auto& [key, entry] : table) {
        const auto form = PluralFormOf(key);
        if (form && std::ranges::find(categories, form->second) == categories.end()) {
            check.Add(entry.File, key, "is a form of the count that this language does not have");
        }
    }
}

/// A language that gives one name of a kind ("npc.") a case gives every name of that kind that case.
void CheckNameForms(Check& check, const StringTables::Table& table, const StringTables::Table& english) {
    std::map<std::string, std::set<std::string>> casesByKind;
    for (const auto& [key, entry] : table) {
        if (key.ends_with(CaseSuffix)) {
            if (!Cases.contains(entry.Text)) check.Add(entry.File, key, "names no case: " + entry.Text);
            continue;
        }
        const auto [name, suffix] = Split(key);
        // A name without a kind ("shovel") stands alone.
        const auto dot = name.find('.');
        if (Cases.contains(suffix) && dot != std::string_view::npos) {
            casesByKind[std::string(name.substr(0, dot + 1))].emplace(suffix);
        }
    }
    for (const auto& [kind, cases] : casesByKind) {
        for (const auto& [key, entry] : english) {
            if (!key.starts_with(kind) || GrammarOwnerOf(key) || PluralFormOf(key)) continue;
            for (const std::string& grammaticalCase : cases) {
                if (table.contains(key + "." + grammaticalCase)) continue;
                const auto own = table.find(key);
                check.Add(own != table.end() ? own->second.File : entry.File, key + "." + grammaticalCase,
                          "has no text, which the other names of its kind have");
            }
        }
    }
}

void CheckTranslations(Check& check) {
    const StringTables& strings = check.Load<StringTables>();
    const StringTables::Table& english = strings.English();
    for (const auto& [language, table] : strings.Languages()) {
        for (const auto& [key, entry] : table) {
            if (const auto owner = GrammarOwnerOf(key); owner && language != StringTables::DefaultLanguage) {
                if (!english.contains(*owner)) check.Add(entry.File, key, "belongs to no English text");
                continue;
            }
            if (PluralFormOf(key)) continue;
            const auto found = english.find(key);
            if (found == english.end()) {
                check.Add(entry.File, key, "has no English text");
            } else if (PlaceholdersOf(entry.Text) != PlaceholdersOf(found->second.Text)) {
                check.Add(entry.File, key, "has other placeholders than the English text");
            }
        }
        CheckCountedTexts(check, language, table, english);
        if (language == StringTables::DefaultLanguage) continue;
        CheckNameForms(check, table, english);
        // Every language stays complete: a text missing in one would show in English there.
        for (const auto& [key, entry] : english) {
            if (!table.contains(key) && !PluralFormOf(key))
                check.Add(FileOf(language, entry), key, "has no translation");
        }
    }
}

const Registered<Rule> rule{{.Name = "strings", .Run = CheckTranslations}};

}  // namespace
}  // namespace Tools
