/*
 * Merges the string files into one table per language and splits texts into words. The constructor
 * passes each file to Add, which throws for a file that is wrong as a whole and notes a single bad
 * key while it keeps reading the others.
 */
#include "content/strings/StringTables.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace Tools {

StringTables::StringTables(const Project& project, Problems& problems) {
    for (const std::string& file : project.Files(Folder, ".json")) {
        problems.Attempt(file, [&] { Add(project, file, problems); });
    }
}

void StringTables::Add(const Project& project, const std::string& file, Problems& problems) {
    // The first folder below Folder names the language: content/strings/fr/shop.json gives
    // fr/shop.json, and so "fr".
    const std::filesystem::path place = std::filesystem::path(file).lexically_relative(Folder);
    if (!place.has_parent_path()) throw Base::FormatError("belongs in the folder of its language");
    const Base::Json texts = project.ReadJson(file);
    if (!texts.is_object()) throw Base::FormatError("must be an object from key to text");

    Table& table = _languages[place.begin()->string()];
    for (const auto& [key, text] : texts.items()) {
        if (!text.is_string()) {
            problems.Add(file, key, "must be a text");
        } else if (const auto [entry, isNew] = table.emplace(key, Entry{text.get<std::string>(), file}); !isNew) {
            // emplace keeps the text that was read first, so the message names that file.
            problems.Add(file, key, "is already in " + entry->second.File);
        }
    }
}

namespace {

// Each byte of a multi-byte UTF-8 letter is 0x80 or more, so "ü" stays inside its word.
bool IsLetter(char character) {
    return (character >= 'a' && character <= 'z') || (character >= 'A' && character <= 'Z') ||
           static_cast<unsigned char>(character) >= 0x80;
}

}  // namespace

const StringTables::Table* StringTables::In(std::string_view language) const {
    const auto table = _languages.find(language);
    return table == _languages.end() ? nullptr : &table->second;
}

std::vector<Word> WordsOf(std::string text) {
    // The curly apostrophe and the no-break spaces are bytes beyond ASCII that are no letters.
    constexpr std::pair<std::string_view, std::string_view> NoLetters[] = {
        {"\u2019", "'"}, {"\u00a0", " "}, {"\u202f", " "}};
    // Left as they are, the bytes of these signs would pass IsLetter and join the words on either
    // side.
    for (const auto& [sign, plain] : NoLetters) {
        for (auto at = text.find(sign); at != std::string::npos; at = text.find(sign, at)) {
            text.replace(at, sign.size(), plain);
        }
    }
    std::vector<Word> words;
    std::string word;
    // wordBegins is fixed at a word's first letter, since that letter clears beginsSentence: "Go.
    // Run on" marks "Go" and "Run" but not "on".
    bool beginsSentence = true, wordBegins = true;
    for (const char character : text) {
        if (IsLetter(character)) {
            if (word.empty()) wordBegins = beginsSentence;
            word += character;
            beginsSentence = false;
            continue;
        }
        if (!word.empty()) words.push_back({std::exchange(word, {}), wordBegins});
        if (character == '.' || character == '!' || character == '?' || character == ':') beginsSentence = true;
    }
    // A text that ends in a letter has no later character to close its last word.
    if (!word.empty()) words.push_back({word, wordBegins});
    return words;
}

}  // namespace Tools
