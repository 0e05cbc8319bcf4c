#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "base/Text.h"
#include "content/check/Rule.h"
#include "content/strings/StringTables.h"

namespace Tools {
namespace {

using Words = std::set<std::string, std::less<>>;

/// Texts that a language writes as English does on purpose: names of the game's own places, unit letters, and words
/// that the language has taken as they are. Any language may keep those listed under "*".
const std::map<std::string, Words, std::less<>> SameAsEnglish{
    {"*",
     {"city.varada", "sink.varada-saloon-sink", "timer.seconds", "timer.minutes", "timer.hours", "timer.days",
      "developer.hud", "developer.banner", "developer.max", "developer.code.hint", "developer.filter"}},
    {"es",
     {"npc.varadasheriff", "offer.title.short.triple1", "offer.title.short.expeditionbonus1",
      "offer.title.short.expeditionbonus2", "timer.minutes.full"}},
    {"fr",
     {"npc.varadabarman",
      "settings.version",
      "inventory.max",
      "sink.cage-blocker",
      "shop.bonus-suffix",
      "offer.title.short.mine1",
      "offer.title.short.expedition1",
      "offer.title.short.triple1",
      "offer.title.short.expeditionbonus1",
      "offer.title.short.expeditionbonus2",
      "offer.title.short.potion1",
      "jute",
      "dynamite",
      "steak",
      "antidote",
      "timer.seconds.full",
      "timer.minutes.full",
      "developer.tab.train",
      "collections.title",
      "archaeological.tent.view.title",
      "vintagegramophone",
      "sink.mine-sink"}},
    {"ge",
     {"npc.varadasheriff", "settings.haptic", "settings.version", "inventory.max", "start", "shop.bonus-suffix",
      "offer.title.short.mine1", "offer.title.short.gold1", "offer.title.short.expeditionbonus1",
      "offer.title.short.expeditionbonus2", "jute", "hammer", "steak", "grill", "timer.minutes.full", "fossil",
      "sink.mine-sink"}},
    {"it",
     {"inventory.max", "shop.bonus-suffix", "offer.title.short.expedition1", "offer.title.short.expeditionbonus1",
      "offer.title.short.expeditionbonus2", "timer.seconds.full", "timer.minutes.full"}},
    {"pl", {"npc.varadabarman", "start", "shop.bonus-suffix", "timer.minutes.full"}},
    {"pt", {"npc.varadabarman", "offer.title.short.expedition1", "timer.minutes.full"}},
};

/// Latin words that a language written in another script keeps: the game's name, and the abbreviations of a player's
/// id, a level and the developer's heads-up display.
const std::map<std::string, Words, std::less<>> LatinWordsKept{
    {"jp", {"Borea", "ID", "Lv", "HUD"}},
    {"ru", {"Borea", "ID"}},
    {"uk", {"Borea", "ID"}},
};

/// The text without its placeholders and tags.
std::string Prose(std::string_view text) {
    std::string words;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool placeholder =
            text[at] == '{' && at + 2 < text.size() && Base::IsAsciiDigit(text[at + 1]) && text[at + 2] == '}';
        const auto tagEnd = text[at] == '<' ? text.find('>', at) : std::string_view::npos;
        if (placeholder) {
            at += 2;
        } else if (tagEnd != std::string_view::npos) {
            at = tagEnd;
        } else {
            words += text[at];
        }
    }
    return words;
}

bool IsLatinLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z');
}

/// Its letters and digits, the Latin ones in lower case: what a reader compares.
std::string Essence(std::string_view text) {
    std::string essence;
    for (const char character : Prose(text)) {
        const bool other = static_cast<unsigned char>(character) >= 0x80;
        if (other || IsLatinLetter(character) || Base::IsAsciiDigit(character))
            essence += character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
    }
    return essence;
}

bool HasLatinLetters(std::string_view text) {
    return std::ranges::any_of(Prose(text), IsLatinLetter);
}

/// The runs of two or more Latin letters.
std::vector<std::string> LatinWordsOf(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (const char character : Prose(text) + ' ') {
        if (IsLatinLetter(character)) {
            word += character;
            continue;
        }
        if (word.size() > 1) words.push_back(word);
        word.clear();
    }
    return words;
}

bool IsListed(std::string_view language, std::string_view key) {
    for (const std::string_view list : {std::string_view("*"), language}) {
        const auto found = SameAsEnglish.find(list);
        if (found != SameAsEnglish.end() && found->second.contains(key)) return true;
    }
    return false;
}

/// A text that is still the English one, or that a language in another script writes with English words, was left
/// untranslated; texts of numbers and signs alone pass.
void CheckUntranslated(Check& check) {
    const StringTables& strings = check.Load<StringTables>();
    for (const auto& [language, table] : strings.Languages()) {
        if (language == StringTables::DefaultLanguage) continue;
        const auto kept = LatinWordsKept.find(language);
        for (const auto& [key, entry] : table) {
            // The case that a sentence asks for is a name for the game, not a text.
            if (key.ends_with(".case")) continue;
            const auto english = strings.English().find(key);
            const bool same = english != strings.English().end() && HasLatinLetters(entry.Text) &&
                              Essence(entry.Text) == Essence(english->second.Text);
            if (same && !IsListed(language, key)) {
                check.Add(entry.File, key, "is the English text \"" + english->second.Text + "\"");
                continue;
            }
            if (kept == LatinWordsKept.end()) continue;
            for (const std::string& word : LatinWordsOf(entry.Text)) {
                if (!kept->second.contains(word)) check.Add(entry.File, key, "has the English word \"" + word + "\"");
            }
        }
    }
}

const Registered<Rule> rule{{.Name = "untranslated", .Run = CheckUntranslated}};

}  // namespace
}  // namespace Tools
