#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Where a line may break, by the Unicode line-breaking rules of the language that the texts are written in:
/// `Instance<LineBreaker>()`. Japanese keeps its phrases whole, so that a word such as 取る or データ is never split.
class LineBreaker {
public:
    /// English until told otherwise.
    LineBreaker();
    ~LineBreaker();
    LineBreaker(const LineBreaker&) = delete;
    LineBreaker& operator=(const LineBreaker&) = delete;

    /// Takes a language's file code ("jp", "pl", ...). Texts shaped afterwards follow its rules.
    void UseLanguage(std::string_view code);
    const std::string& Language() const { return _language; }

    /// For each character, whether a line may start at it rather than go on. The first never does; the character
    /// after a line feed always does.
    std::vector<bool> LineStarts(std::u32string_view text);

private:
    struct Rules;

    Rules& Current();

    std::string _language;
    /// Made at the first use of each language, since making them reads the rules' data.
    std::map<std::string, std::unique_ptr<Rules>, std::less<>> _rules;
};

}  // namespace Engine
