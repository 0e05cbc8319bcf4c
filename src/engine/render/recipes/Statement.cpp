/*
 * Turns recipe text into a tree of statements. SplitLines strips the text down to lines with an
 * indent and an origin, ParseBlock nests them by indent, and ParseStatement splits a line into its
 * verb, operands and options. Expressions stay unevaluated text here. Faults found inside
 * ParseStatement are thrown bare and get their place from Attribute, while SplitLines and
 * ParseBlock, which have no statement yet, write the origin into the message themselves.
 */
#include "engine/render/recipes/Statement.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace Engine {
namespace {

/// Options that may be written without a value, which then is 1.
constexpr std::array<std::string_view, 7> Flags{"outside", "snowcap", "glow", "smooth", "center", "twosided", "hollow"};

/// Splits at blanks that are outside brackets and quotes.
std::vector<std::string> SplitWords(std::string_view line) {
    // Starts with one empty word, so that `back()` is valid from the first character on. Brackets
    // and quotes stay in the words: `box size=(1, 2) 'a b'` gives `box`, `size=(1, 2)` and `'a
    // b'`.
    std::vector<std::string> words(1);
    int depth = 0;
    bool quoted = false;
    for (const char c : line) {
        quoted ^= c == '\'';
        depth += quoted ? 0 : (c == '(') - (c == ')');
        if (c != ' ' || depth > 0 || quoted) {
            words.back() += c;
        } else if (!words.back().empty()) {
            words.emplace_back();
        }
    }
    if (depth != 0 || quoted) {
        throw RecipeError("A bracket or quote is not closed");
    }
    // Blanks at the end leave an empty word behind. A blank line thus gives no words at all, which
    // ParseStatement reports.
    if (words.back().empty()) {
        words.pop_back();
    }
    return words;
}

/// The length of the name in `name=expression`, or 0 for any other word.
size_t OptionNameLength(std::string_view word) {
    // The name in `length=6` is 6 long. `a==b` gives 0, since it is a comparison, and so does
    // `=5`, which has no name.
    const auto end = std::ranges::find_if(word, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
    const auto length = static_cast<size_t>(end - word.begin());
    const std::string_view rest = word.substr(length);
    return rest.starts_with('=') && !rest.starts_with("==") ? length : 0;
}

void AddWord(Statement& statement, const std::string& word) {
    const size_t nameLength = OptionNameLength(word);
    const bool isFlag = std::ranges::find(Flags, word) != Flags.end();
    if (nameLength == 0 && !isFlag) {
        statement.Operands.push_back(word);
        return;
    }
    // A bare `glow` becomes the option glow with the expression "1". `glow=0.5` is not a flag as a
    // whole word and is split at its "=", so giving both forms on one line counts as giving it
    // twice.
    Statement::Option option{isFlag ? word : word.substr(0, nameLength), isFlag ? "1" : word.substr(nameLength + 1)};
    if (statement.FindOption(option.Name)) {
        throw RecipeError("'" + option.Name + "' is given twice");
    }
    statement.Options.push_back(std::move(option));
}

struct Line {
    size_t Indent = 0;
    std::string Text;
    std::string Origin;
};

/// The lines that hold something, without comments, and with those that end in a backslash joined to the next.
std::vector<Line> SplitLines(std::string_view text, std::string_view fileName) {
    std::vector<Line> lines;
    for (int number = 1; !text.empty(); ++number) {
        std::string_view line = text.substr(0, text.find('\n'));
        // The last line may have no line break after it, hence the limit.
        text.remove_prefix(std::min(text.size(), line.size() + 1));
        line = line.substr(0, line.find("//"));
        // On a line of blanks the search gives npos, and adding 1 wraps it to 0, which leaves the
        // line empty.
        line = line.substr(0, line.find_last_not_of(" \r") + 1);
        if (line.empty()) {
            continue;
        }
        std::string origin = std::string(fileName) + ":" + std::to_string(number);
        if (line.find('\t') != std::string_view::npos) {
            throw RecipeError("Use spaces, not tabs\n  at " + origin);
        }
        // The joined line keeps the indent and origin of its first part. Comments and trailing
        // blanks are already cut, so a backslash before a comment still joins, and the blank put
        // in its place keeps the words apart.
        if (!lines.empty() && lines.back().Text.ends_with('\\')) {
            lines.back().Text.back() = ' ';
            lines.back().Text += line;
        } else {
            lines.push_back({line.find_first_not_of(' '), std::string(line), std::move(origin)});
        }
    }
    return lines;
}

// `next` is shared by all levels of the recursion: a block stops at the first line with a smaller
// indent and leaves it to its caller.
std::vector<Statement> ParseBlock(const std::vector<Line>& lines, size_t& next, size_t indent) {
    std::vector<Statement> block;
    while (next < lines.size() && lines[next].Indent >= indent) {
        const Line& line = lines[next++];
        // With indents 0, 4, 2 the block at 4 ends before the third line, and the block at 0 then
        // meets an indent of 2, which fits neither.
        if (line.Indent != indent) {
            throw RecipeError("The indentation matches no line above\n  at " + line.Origin);
        }
        block.push_back(ParseStatement(line.Text, line.Origin));
        if (next < lines.size() && lines[next].Indent > indent) {
            block.back().Children = ParseBlock(lines, next, lines[next].Indent);
        }
    }
    return block;
}

}  // namespace

const Statement::Option* Statement::FindOption(std::string_view name) const {
    const auto found = std::ranges::find(Options, name, &Option::Name);
    return found == Options.end() ? nullptr : &*found;
}

std::string Statement::Summary() const {
    return Operands.empty() ? Verb : Verb + " " + Operands.front();
}

std::vector<Statement> ParseRecipes(std::string_view text, std::string_view fileName) {
    size_t next = 0;
    // No indent is below 0, so the outermost block ends only with the last line or an error.
    return ParseBlock(SplitLines(text, fileName), next, 0);
}

Statement ParseStatement(std::string_view line, std::string origin) {
    Statement statement;
    statement.Origin = std::move(origin);
    // The statement is filled in place, so that a message can quote the verb and first operand
    // read so far. An unclosed bracket is found before there is a verb, and its message has just
    // the place.
    statement.Attribute([&] {
        const std::vector<std::string> words = SplitWords(line);
        if (words.empty()) {
            throw RecipeError("The line is empty");
        }
        statement.Verb = words.front();
        std::for_each(words.begin() + 1, words.end(), [&](const std::string& word) { AddWord(statement, word); });
    });
    return statement;
}

}  // namespace Engine
