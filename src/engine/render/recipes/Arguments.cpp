/*
 * Hands a statement's operands and options to the code that reads them, and keeps account of what
 * was taken. ReadOperands has to come before the operands are asked for; each one taken leaves the
 * list, and each option asked for is marked. RejectUnused belongs at the end, since whatever is
 * left over or unmarked by then is reported as an error.
 */
#include "engine/render/recipes/Arguments.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/render/recipes/Statement.h"

namespace Engine {
namespace {

bool IsColor(const RecipeValue& value) {
    return value.Kind == RecipeValue::Kinds::Color;
}

// Removes the value as well as returning it, so the same search finds the following one next time.
// An iterator at the end means that nothing suitable is left.
RecipeValue Take(std::vector<RecipeValue>& values, std::vector<RecipeValue>::iterator which, std::string_view what) {
    if (which == values.end()) throw RecipeError(fmt::format("The {} is missing", what));
    RecipeValue value = std::move(*which);
    values.erase(which);
    return value;
}

}  // namespace

Arguments::Arguments(const Statement& statement, const RecipeScope& scope, Dice& dice)
    : _statement(statement), _scope(scope), _dice(dice), _isOptionRead(statement.Options.size()) {}

// The first `names` operands are skipped without being evaluated; the rest are evaluated in the
// order written.
void Arguments::ReadOperands(size_t names) {
    if (_statement.Operands.size() < names) throw RecipeError("The name is missing");
    for (size_t i = names; i < _statement.Operands.size(); ++i) {
        _operands.push_back(Evaluate(_statement.Operands[i], _scope, _dice));
    }
}

RecipeValue Arguments::Next(std::string_view what) {
    return Take(_operands, _operands.begin(), what);
}

// Colours are passed over but stay in the list, so a colour may stand anywhere among the values:
// from 2, a colour, 3, two calls give 2 and 3, and NextColor still finds the colour.
RecipeValue Arguments::NextValue(std::string_view what) {
    return Take(_operands, std::ranges::find_if_not(_operands, IsColor), what);
}

float Arguments::NextSize(std::string_view what) {
    const float size = NextValue(what).AsNumber();
    if (size <= 0) throw RecipeError(fmt::format("The {} must be above zero", what));
    return size;
}

bool Arguments::HasNextValue() const {
    return !std::ranges::all_of(_operands, IsColor);
}

Base::Color Arguments::NextColor() {
    return Take(_operands, std::ranges::find_if(_operands, IsColor), "colour").AsColor();
}

// The expression is evaluated anew at each call, with the same dice. An absent option gives
// nullopt, which the typed readers below turn into their fallback.
std::optional<RecipeValue> Arguments::Option(std::string_view name) {
    const Statement::Option* option = _statement.FindOption(name);
    if (!option) return std::nullopt;
    Ignore(name);
    return Evaluate(option->Expression, _scope, _dice);
}

float Arguments::Number(std::string_view name, float fallback) {
    const auto value = Option(name);
    return value ? value->AsNumber() : fallback;
}

int Arguments::Count(std::string_view name, int fallback, int least, int most) {
    // Rounding comes before the check, so 4.4 passes where the most is 4. The fallback is checked
    // as well.
    const int count = Base::RoundToInt(Number(name, static_cast<float>(fallback)));
    if (count < least || count > most) throw RecipeError(fmt::format("'{}' must be from {} to {}", name, least, most));
    return count;
}

bool Arguments::Flag(std::string_view name, bool fallback) {
    return Number(name, fallback ? 1 : 0) != 0;
}

Base::Vector3 Arguments::Vector(std::string_view name, Base::Vector3 fallback) {
    const auto value = Option(name);
    return value ? value->AsVector3() : fallback;
}

Base::Color Arguments::Color(std::string_view name, Base::Color fallback) {
    const auto value = Option(name);
    return value ? value->AsColor() : fallback;
}

// The option's offset in the statement's list is the index of its mark. A name that the statement
// lacks changes nothing.
void Arguments::Ignore(std::string_view name) {
    if (const auto* option = _statement.FindOption(name)) _isOptionRead[option - _statement.Options.data()] = true;
}

// Marks are matched by index, so both must have been made for the same list of options. Operands
// are not carried over.
void Arguments::Adopt(const Arguments& other) {
    for (size_t i = 0; i < _isOptionRead.size(); ++i) _isOptionRead[i] = _isOptionRead[i] || other._isOptionRead[i];
}

void Arguments::RejectUnused() const {
    if (HasNext()) throw RecipeError("There are too many operands");
    for (size_t i = 0; i < _isOptionRead.size(); ++i) {
        if (!_isOptionRead[i]) throw RecipeError("Unknown option '" + _statement.Options[i].Name + "'");
    }
}

}  // namespace Engine
