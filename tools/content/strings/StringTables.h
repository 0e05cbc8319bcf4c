#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/Problems.h"
#include "content/Project.h"

namespace Tools {

/// The texts of `content/strings/<language>/`, merged by language.
class StringTables {
public:
    struct Entry {
        std::string Text;
        std::string File;
    };
    using Table = std::map<std::string, Entry, std::less<>>;

    static constexpr std::string_view Folder = "content/strings";
    static constexpr std::string_view DefaultLanguage = "en";

    /// A key given twice in a language, or a value that is no text, is a problem.
    StringTables(const Project& project, Problems& problems);

    /// By lower-case language code. English is always there.
    const std::map<std::string, Table, std::less<>>& Languages() const { return _languages; }
    const Table& English() const { return _languages.find(DefaultLanguage)->second; }
    /// The language's texts, or none when it has no folder.
    const Table* In(std::string_view language) const;

private:
    void Add(const Project& project, const std::string& file, Problems& problems);

    std::map<std::string, Table, std::less<>> _languages{{std::string(DefaultLanguage), {}}};
};

/// A word of a text, and whether a sentence begins with it.
struct Word {
    std::string Text;
    bool BeginsSentence = false;
};

/// The words of a text: its runs of letters, every letter beyond ASCII among them. An apostrophe, typed or curly, ends
/// a word, as the elided "t'" does.
std::vector<Word> WordsOf(std::string text);

}  // namespace Tools
