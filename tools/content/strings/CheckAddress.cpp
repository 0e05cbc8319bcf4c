#include <set>
#include <string>
#include <utility>
#include <vector>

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

/// A form of address that the game does not use with the player in a language, told by its words.
struct OtherAddress {
    std::string_view Language;
    /// The form the game uses, and the one these words belong to.
    std::string_view Used, Other;
    std::set<std::string, std::less<>> Words;
    /// Whether the words are told by their capital, as the German "Sie" is from "sie" ("she", "they"), and so only
    /// where a sentence does not begin with them.
    bool ByCapital = false;
};

/// French and Portuguese give the player the familiar form only in a settler's mouth; German gives the player "du"
/// throughout, and "Sie" only in a settler's.
const OtherAddress Others[] = {
    {"fr", "vous", "tu", {"tu", "te", "t", "toi", "ton", "ta", "tes"}},
    {"pt", "você", "tu", {"tu", "ti", "teu", "tua", "teus", "tuas", "contigo"}},
    {"ge", "du", "Sie", {"Sie", "Ihnen", "Ihr", "Ihre", "Ihren", "Ihrem", "Ihrer", "Ihres"}, true},
};

/// The game speaks to the player in one form throughout each language.
void CheckAddress(Check& check) {
    const StringTables& strings = check.Load<StringTables>();
    for (const OtherAddress& other : Others) {
        const StringTables::Table* table = strings.In(other.Language);
        if (!table) continue;
        for (const auto& [key, entry] : *table) {
            if (IsSpoken(key)) continue;
            for (const auto& [word, beginsSentence] : WordsOf(entry.Text)) {
                const bool isOther = other.ByCapital ? !beginsSentence && other.Words.contains(word)
                                                     : other.Words.contains(Base::ToLowerAscii(word));
                if (!isOther) continue;
                check.Add(entry.File, key,
                          Base::Format("speaks to the player as \"{0}\" (\"{1}\") where the game says \"{2}\"",
                                       other.Other, word, other.Used));
            }
        }
    }
}

const Registered<Rule> rule{{.Name = "address", .Run = CheckAddress}};

}  // namespace
}  // namespace Tools
