#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/recipes/Expression.h"

namespace Engine {

struct Statement;

/// Evaluates a line's operands and options on request, and finds the ones that nobody asked for.
class Arguments {
public:
    Arguments(const Statement& statement, const RecipeScope& scope, Dice& dice);

    /// Evaluates the operands, which then can be taken one by one. The first `names` are not expressions.
    void ReadOperands(size_t names = 0);

    /// The next operand. `what` names it in the error when there is none.
    RecipeValue Next(std::string_view what);
    /// The next operand that is no colour.
    RecipeValue NextValue(std::string_view what);
    /// The same, for a length, which has to be above zero.
    float NextSize(std::string_view what);
    bool HasNext() const { return !_operands.empty(); }
    bool HasNextValue() const;
    /// Takes the first colour out of the operands, wherever it stands.
    Base::Color NextColor();

    std::optional<RecipeValue> Option(std::string_view name);
    float Number(std::string_view name, float fallback);
    int Count(std::string_view name, int fallback, int least, int most);
    bool Flag(std::string_view name, bool fallback = false);
    Base::Vector3 Vector(std::string_view name, Base::Vector3 fallback);
    Base::Color Color(std::string_view name, Base::Color fallback);

    /// Counts an option as read without evaluating it.
    void Ignore(std::string_view name);
    /// Counts the options that were read through other arguments of the same line as read.
    void Adopt(const Arguments& other);
    /// Throws for an operand or option that was not read.
    void RejectUnused() const;

private:
    const Statement& _statement;
    const RecipeScope& _scope;
    Dice& _dice;
    std::vector<RecipeValue> _operands;
    std::vector<bool> _isOptionRead;
};

}  // namespace Engine
