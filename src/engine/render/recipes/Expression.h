#pragma once

#include "base/Math.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Dice;

/// What an expression gives: one or more numbers, a colour, or a quoted word.
struct RecipeValue {
    enum class Kinds { Numbers, Color, Word };

    Kinds Kind = Kinds::Numbers;
    std::vector<float> Numbers;
    std::string Word;

    static RecipeValue Of(float number) { return {Kinds::Numbers, {number}, {}}; }

    /// These throw when the value is of another kind or size. One number stands for all of a vector's.
    float AsNumber() const;
    Base::Vector2 AsVector2() const;
    Base::Vector3 AsVector3() const;
    Base::Color AsColor() const;

    bool operator==(const RecipeValue&) const = default;
};

/// The names that an expression may use: parameters, `let` values and loop counters, over the palette.
class RecipeScope {
public:
    explicit RecipeScope(const RecipeScope* outer = nullptr) : _outer(outer) {}

    void Set(const std::string& name, RecipeValue value) { _values[name] = std::move(value); }
    const RecipeValue* Find(std::string_view name) const;
    /// Without those of the outer scope.
    const std::map<std::string, RecipeValue, std::less<>>& Values() const { return _values; }

private:
    const RecipeScope* _outer;
    std::map<std::string, RecipeValue, std::less<>> _values;
};

/// Works out an expression such as `w/2,0,rand(-1,1)` or `mix(wood,snow,0.2)*0.9`.
RecipeValue Evaluate(std::string_view expression, const RecipeScope& scope, Dice& dice);

}  // namespace Engine
