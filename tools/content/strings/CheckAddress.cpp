#include <set>

#include "base/Format.h"
#include "base/Text.h"
#include "content/check/Rule.h"
#include "content/strings/StringTables.h"

namespace Tools {
namespace {

/// What the settlers say, and the story's own voice, which speak as their people do; everything else is the game
/// speaking to the player.
bool IsSpoken(std::string_view key) {
    for (const std::string_view voice : {"talk.", "beyond.", "comic.", "cutscene."}) {
        if (key.starts_with(voice)) return true;
    }
    return false;
}

/// The words of the familiar address, which French gives a player only in a settler's mouth.
const std::set<std::string, std::less<>> FrenchFamiliar{"tu", "te", "t", "toi", "ton", "ta", "tes"};

/// The game speaks to the player in one form throughout: in French, "vous".
void CheckAddress(Check& check) {
    const StringTables& strings = check.Load<StringTables>();
    const auto french = strings.Languages().find("fr");
    if (french == strings.Languages().end()) return;
    for (const auto& [key, entry] : french->second) {
        if (IsSpoken(key)) continue;
        std::string word;
        const auto ends = [&] {
            if (FrenchFamiliar.contains(Base::ToLowerAscii(word))) {
                check.Add(entry.File, key,
                          Base::Format("speaks to the player as \"tu\" (\"{0}\") where the game says \"vous\"", word));
            }
            word.clear();
        };
        std::string text = entry.Text;
        for (auto at = text.find("’"); at != std::string::npos; at = text.find("’")) text.replace(at, 3, "'");
        for (const char character : text) {
            const bool isLetter = (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
                                  static_cast<unsigned char>(character) >= 0x80;
            if (isLetter) {
                word += character;
            } else if (!word.empty()) {
                // An elided "t'" ends at its apostrophe.
                ends();
            }
        }
        if (!word.empty()) ends();
    }
}

const Registered<Rule> rule{{.Name = "address", .Run = CheckAddress}};

}  // namespace
}  // namespace Tools
