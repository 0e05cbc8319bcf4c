#pragma once

#include <map>
#include <string>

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

private:
    void Add(const Project& project, const std::string& file, Problems& problems);

    std::map<std::string, Table, std::less<>> _languages{{std::string(DefaultLanguage), {}}};
};

}  // namespace Tools
