#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"

namespace Engine {

/// A fault in a recipe. Whoever runs the line adds the file, the line and the calls that led to it.
struct RecipeError : Base::ContentError {
    using ContentError::ContentError;
};

/// One line of a recipe, `verb operand... name=expression...`, with the lines indented under it.
struct Statement {
    struct Option {
        std::string Name;
        std::string Expression;
    };

    std::string Verb;
    std::vector<std::string> Operands;
    std::vector<Option> Options;
    std::vector<Statement> Children;
    /// "file:line".
    std::string Origin;

    std::string File() const { return Origin.substr(0, Origin.rfind(':')); }
    const Option* FindOption(std::string_view name) const;

    /// Runs `work`, adding this line's place to any RecipeError that it throws.
    template <class Work>
    decltype(auto) Attribute(Work&& work) const {
        try {
            return work();
        } catch (const RecipeError& error) {
            throw RecipeError(std::string(error.what()) + "\n  at " + Origin + ": " + Summary());
        }
    }

private:
    std::string Summary() const;
};

/// Splits a recipe file into its top-level statements.
std::vector<Statement> ParseRecipes(std::string_view text, std::string_view fileName);

/// Parses a single line, such as the model reference "Fence length=6".
Statement ParseStatement(std::string_view line, std::string origin);

}  // namespace Engine
