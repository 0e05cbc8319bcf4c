#include <filesystem>
#include <map>

#include "base/Enum.h"
#include "base/Format.h"
#include "base/Text.h"
#include "content/check/Rule.h"
#include "content/strings/StringTables.h"
#include "model/character/Tool.h"

namespace Tools {
namespace {

/// Whether the text names a thing of the game: a good, a tool, a place or building, a settler or a screen.
bool IsName(std::string_view key, const StringTables::Entry& english) {
    static const std::set<std::string, std::less<>> tools = [] {
        std::set<std::string, std::less<>> names;
        for (const Borea::ToolType tool : Base::EnumValues<Borea::ToolType>()) {
            names.insert(Base::ToLowerAscii(Base::NameOf(tool)));
        }
        return names;
    }();
    return std::filesystem::path(english.File).filename() == "collectables.json" || tools.contains(key) ||
           key.starts_with("sink.") || key.starts_with("npc.") || key.starts_with("expeditions.map.") ||
           key.ends_with(".title");
}

/// What tells two names apart to a reader: letters and digits, in lower case.
std::string Essence(std::string_view text) {
    std::string upper = Base::ToUpper(text);
    for (const std::string_view mark :
         {"’", "‘", "“", "”", "«", "»", "…", "–", "—", "¡", "¿", "·", "\u00A0", "！", "？"}) {
        for (auto at = upper.find(mark); at != std::string::npos; at = upper.find(mark)) upper.erase(at, mark.size());
    }
    std::string essence;
    for (const char character : upper) {
        const bool isLetterOrDigit = static_cast<unsigned char>(character) >= 0x80 || Base::IsAsciiDigit(character) ||
                                     (character >= 'A' && character <= 'Z');
        if (isLetterOrDigit) essence += character;
    }
    return essence;
}

/// Two things that English names differently are named differently in every language, so that a player can tell the
/// shop from the trading post.
void CheckNames(Check& check) {
    const StringTables& strings = check.Load<StringTables>();
    for (const auto& [language, table] : strings.Languages()) {
        std::map<std::string, std::string> byName;  // the essence of a name, and the first key that has it
        for (const auto& [key, entry] : table) {
            const auto english = strings.English().find(key);
            if (english == strings.English().end() || !IsName(key, english->second)) continue;
            const auto [first, isNew] = byName.emplace(Essence(entry.Text), key);
            if (isNew) continue;
            const auto& other = strings.English().find(first->second)->second;
            if (Essence(other.Text) != Essence(english->second.Text)) {
                check.Add(
                    entry.File, key,
                    Base::Format("is named \"{0}\" as {1} is, which English tells apart", entry.Text, first->second));
            }
        }
    }
}

/// Whether the text labels a value that more than one screen shows (the upgrade panel's rows and the upgrade result's)
/// or the button that takes what is ready, on a building's timer (`complete`), a trade and an expedition's rewards.
bool IsValueLabel(std::string_view key) {
    return key.starts_with("upgrade_details.") || key.starts_with("upgrade.result.") || key == "complete" ||
           key == "claim";
}

/// A value that English labels alike on two screens, such as the fire's warm zone on its upgrade panel and on the
/// result of the upgrade, is labelled alike in every language, so that a player sees one thing grow and not two; and
/// one button that English words alike wherever it stands is worded alike.
void CheckLabels(Check& check) {
    const StringTables& strings = check.Load<StringTables>();
    for (const auto& [language, table] : strings.Languages()) {
        std::map<std::string, std::string>
            byEnglish;  // the essence of the English label, and the first key that has it
        for (const auto& [key, entry] : table) {
            const auto english = strings.English().find(key);
            if (english == strings.English().end() || !IsValueLabel(key)) continue;
            const auto [first, isNew] = byEnglish.emplace(Essence(english->second.Text), key);
            if (isNew) continue;
            const auto other = table.find(first->second);
            if (other != table.end() && Essence(other->second.Text) != Essence(entry.Text)) {
                check.Add(entry.File, key,
                          Base::Format("is labelled \"{0}\" where {1}, which English labels alike, is \"{2}\"",
                                       entry.Text, first->second, other->second.Text));
            }
        }
    }
}

const Registered<Rule> rule{{.Name = "names", .Run = CheckNames}};
const Registered<Rule> labels{{.Name = "labels", .Run = CheckLabels}};

}  // namespace
}  // namespace Tools
