/*
 * Parses an expression and works out its value in the same pass, with no syntax tree between.
 * Evaluate hands the text to an Evaluator, whose methods call each other from the loosest binding
 * to the tightest: List, Choice, Binary, Unary, Primary. They share one cursor, the unread rest of
 * the text, so the order of the calls is the grammar. Names come from the scope and random numbers
 * from the dice, which advance as the text is read. Errors are thrown as RecipeError, to which
 * Evaluate adds the whole expression.
 */
#include "engine/render/recipes/Expression.h"

#include "engine/render/recipes/Noise.h"
#include "engine/render/recipes/Statement.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>

namespace Engine {
namespace {

using Kinds = RecipeValue::Kinds;
using Values = std::vector<RecipeValue>;

// Conditions are plain numbers: 1 for true, 0 for false, and anything but 0 counts as true when
// read.
constexpr float Truth(bool value) {
    return value ? 1.0F : 0.0F;
}

struct Operator {
    std::string_view Sign;
    int Precedence;
    float (*Apply)(float, float);
};

// Binary takes the first sign that the text starts with, so "<=" and ">=" have to stand before "<"
// and ">"; otherwise `a<=b` would be read as `a<` followed by a stray "=". A higher precedence
// binds tighter. The two without a function compare whole values, words included, and are worked
// out in Binary.
constexpr std::array<Operator, 13> Operators{{
    {"||", 1, [](float a, float b) { return Truth(a != 0 || b != 0); }},
    {"&&", 2, [](float a, float b) { return Truth(a != 0 && b != 0); }},
    {"==", 3, nullptr},
    {"!=", 3, nullptr},
    {"<=", 3, [](float a, float b) { return Truth(a <= b); }},
    {">=", 3, [](float a, float b) { return Truth(a >= b); }},
    {"<", 3, [](float a, float b) { return Truth(a < b); }},
    {">", 3, [](float a, float b) { return Truth(a > b); }},
    {"+", 4, [](float a, float b) { return a + b; }},
    {"-", 4, [](float a, float b) { return a - b; }},
    {"*", 5, [](float a, float b) { return a * b; }},
    {"/", 5, [](float a, float b) { return a / b; }},
    {"%", 5, [](float a, float b) { return std::fmod(a, b); }},
}};

struct UnaryFunction {
    std::string_view Name;
    float (*Apply)(float);
};

// Angles are in degrees: sin(30) gives 0.5.
constexpr std::array<UnaryFunction, 7> UnaryFunctions{{
    {"sin", [](float a) { return std::sin(a * Base::DegreesToRadians); }},
    {"cos", [](float a) { return std::cos(a * Base::DegreesToRadians); }},
    {"tan", [](float a) { return std::tan(a * Base::DegreesToRadians); }},
    {"sqrt", [](float a) { return std::sqrt(a); }},
    {"abs", [](float a) { return std::abs(a); }},
    {"floor", [](float a) { return std::floor(a); }},
    {"round", [](float a) { return std::round(a); }},
}};

// Call reads just the name and the function here, so the precedence of 0 has no effect. As with
// std::atan2, y comes first, and the result is in degrees: atan(1,0) is 90.
constexpr std::array<Operator, 4> BinaryFunctions{{
    {"min", 0, [](float a, float b) { return std::min(a, b); }},
    {"max", 0, [](float a, float b) { return std::max(a, b); }},
    {"atan", 0, [](float y, float x) { return std::atan2(y, x) / Base::DegreesToRadians; }},
    {"hypot", 0, [](float a, float b) { return std::hypot(a, b); }},
}};

/// Applies an operation to each pair of numbers; a single number pairs with all of the other side's.
template <class Operation>
RecipeValue Combine(const RecipeValue& a, const RecipeValue& b, Operation operation) {
    const size_t left = a.Numbers.size();
    const size_t right = b.Numbers.size();
    // A word holds no numbers, so arithmetic on one ends here too.
    if (left == 0 || right == 0 || (left != right && left != 1 && right != 1)) {
        throw RecipeError("The two sides do not match");
    }
    // The kinds are ordered Numbers, Color, Word, so a colour combined with numbers stays a
    // colour: #ff0000*0.5 is the colour 0.5,0,0. Reordering the enum would change this.
    RecipeValue result{std::max(a.Kind, b.Kind), {}, {}};
    for (size_t i = 0; i < std::max(left, right); ++i) {
        result.Numbers.push_back(operation(a.Numbers[i % left], b.Numbers[i % right]));
    }
    return result;
}

/// Evaluates while it parses, by recursive descent.
class Evaluator {
public:
    Evaluator(std::string_view text, const RecipeScope& scope, Dice& dice) : _rest(text), _scope(scope), _dice(dice) {}

    RecipeValue Whole() {
        RecipeValue value = Joined(List());
        if (!_rest.empty()) {
            throw RecipeError("Unexpected '" + std::string(_rest) + "'");
        }
        // Checked once at the end, not at each step: 1/0 may occur on the way, as in min(1/0,5),
        // as long as the outcome is finite.
        if (!std::ranges::all_of(value.Numbers, [](float number) { return std::isfinite(number); })) {
            throw RecipeError("The result is not a finite number");
        }
        return value;
    }

private:
    // A lone value passes through whatever its kind, so that a colour or word may stand in
    // parentheses. Several are flattened into one list: (1,2),3 becomes 1,2,3. List gives at least
    // one value, so the result is not empty.
    static RecipeValue Joined(const Values& values) {
        if (values.size() == 1) {
            return values.front();
        }
        RecipeValue joined;
        for (const RecipeValue& value : values) {
            if (value.Kind != Kinds::Numbers) {
                throw RecipeError("Only numbers can be joined by commas");
            }
            joined.Numbers.insert(joined.Numbers.end(), value.Numbers.begin(), value.Numbers.end());
        }
        return joined;
    }

    // Skips spaces even when the sign is not there. Primary relies on this: by the time it looks
    // at the first character, its failed Accept calls have moved past the blanks.
    bool Sees(std::string_view sign) {
        _rest.remove_prefix(std::min(_rest.find_first_not_of(' '), _rest.size()));
        return _rest.starts_with(sign);
    }

    bool Accept(std::string_view sign) {
        const bool seen = Sees(sign);
        _rest.remove_prefix(seen ? sign.size() : 0);
        return seen;
    }

    void Expect(std::string_view sign) {
        if (!Accept(sign)) {
            throw RecipeError("Expected '" + std::string(sign) + "'");
        }
    }

    // A length beyond the end takes all that is left, which is what happens to a quoted word
    // without its closing quote; the Expect after it then throws.
    std::string_view Take(size_t length) {
        const std::string_view taken = _rest.substr(0, length);
        _rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view TakeName() {
        const auto end = std::ranges::find_if(_rest, [](unsigned char c) { return !std::isalnum(c) && c != '_'; });
        return Take(static_cast<size_t>(end - _rest.begin()));
    }

    Values List() {
        Values values{Choice()};
        while (Accept(",")) {
            values.push_back(Choice());
        }
        return values;
    }

    // Both branches are evaluated, as reading them is evaluating them. A rand in the branch not
    // chosen still rolls the dice, and an unknown name there still throws. The last branch may
    // itself be a choice, so `a ? 1 : b ? 2 : 3` works without parentheses.
    RecipeValue Choice() {
        RecipeValue condition = Binary(1);
        if (!Accept("?")) {
            return condition;
        }
        const RecipeValue yes = Choice();
        Expect(":");
        const RecipeValue no = Choice();
        return condition.AsNumber() != 0 ? yes : no;
    }

    // Precedence climbing: reads operators that bind at least as tightly as asked and leaves
    // looser ones to the caller. In 1+2*3 the right side of "+" is read at 5 and takes 2*3, giving
    // 7.
    RecipeValue Binary(int precedence) {
        RecipeValue left = Unary();
        while (true) {
            const auto* next = std::ranges::find_if(Operators, [this](const Operator& op) { return Sees(op.Sign); });
            if (next == Operators.end() || next->Precedence < precedence) {
                return left;
            }
            Take(next->Sign.size());
            // One level higher, so that equal operators group from the left: 8-3-2 is (8-3)-2 = 3,
            // not 8-(3-2) = 7.
            const RecipeValue right = Binary(next->Precedence + 1);
            // Equality compares kind, numbers and word together, so values of different sizes are
            // unequal instead of an error. For "!=" the inner comparison is turned round by the
            // second "==".
            left = next->Apply ? Combine(left, right, next->Apply)
                               : RecipeValue::Of(Truth((left == right) == (next->Sign == "==")));
        }
    }

    // A sign applies after the axis: -(1,2,3).y picks 2 and gives -2. The minus is a subtraction
    // from a single 0, which pairs with each number of a vector.
    RecipeValue Unary() {
        if (Accept("-")) {
            return Combine(RecipeValue::Of(0), Unary(), std::minus{});
        }
        if (Accept("!")) {
            return RecipeValue::Of(Truth(Unary().AsNumber() == 0));
        }
        RecipeValue value = Primary();
        if (!Accept(".")) {
            return value;
        }
        const std::string_view axis = TakeName();
        // An unknown or longer axis becomes npos, which the size check below rejects along with an
        // axis the value lacks, such as .z of two numbers.
        const size_t index = axis.size() == 1 ? std::string_view("xyz").find(axis) : std::string_view::npos;
        if (index >= value.Numbers.size()) {
            throw RecipeError("The value has no '." + std::string(axis) + "'");
        }
        return RecipeValue::Of(value.Numbers[index]);
    }

    RecipeValue Primary() {
        if (Accept("(")) {
            RecipeValue value = Joined(List());
            Expect(")");
            return value;
        }
        if (Accept("'")) {
            RecipeValue word{Kinds::Word, {}, std::string(Take(_rest.find('\'')))};
            Expect("'");
            return word;
        }
        if (Accept("#")) {
            return HexColor(TakeName());
        }
        return !_rest.empty() && std::isalpha(static_cast<unsigned char>(_rest.front())) ? Named() : Number();
    }

    // The length check keeps the number within 32 bits, and the end check rejects anything that is
    // not a hex digit. #ff8000 gives 1, about 0.502 and 0.
    static RecipeValue HexColor(std::string_view digits) {
        uint32_t bits = 0;
        if (digits.size() != 6 || std::from_chars(digits.begin(), digits.end(), bits, 16).ptr != digits.end()) {
            throw RecipeError("A colour is written #rrggbb");
        }
        const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
        return {Kinds::Color, {channel(16), channel(8), channel(0)}, {}};
    }

    RecipeValue Number() {
        float number = 0;
        const auto [end, error] = std::from_chars(_rest.begin(), _rest.end(), number);
        if (error != std::errc{}) {
            throw RecipeError("Expected a value");
        }
        Take(static_cast<size_t>(end - _rest.begin()));
        return RecipeValue::Of(number);
    }

    // A parenthesis after the name makes it a function call, even if the scope has a value of that
    // name. List needs at least one value, so empty parentheses are an error.
    RecipeValue Named() {
        const std::string_view name = TakeName();
        if (Accept("(")) {
            const Values arguments = List();
            Expect(")");
            return Call(name, arguments);
        }
        if (const RecipeValue* value = _scope.Find(name)) {
            return *value;
        }
        throw RecipeError("Unknown name '" + std::string(name) + "'");
    }

    // A function is chosen by name and number of arguments together; a known name with the wrong
    // count falls through to the error at the end. Commas separate arguments, so a vector needs
    // its own parentheses, as in mix((0,0,0),(2,4,6),0.5), which gives 1,2,3.
    RecipeValue Call(std::string_view name, const Values& arguments) {
        const size_t count = arguments.size();
        if (const auto* unary = std::ranges::find(UnaryFunctions, name, &UnaryFunction::Name);
            unary != UnaryFunctions.end() && count == 1) {
            return RecipeValue::Of(unary->Apply(arguments[0].AsNumber()));
        }
        if (const auto* binary = std::ranges::find(BinaryFunctions, name, &Operator::Sign);
            binary != BinaryFunctions.end() && count == 2) {
            return Combine(arguments[0], arguments[1], binary->Apply);
        }
        if (name == "mix" && count == 3) {
            const float share = arguments[2].AsNumber();
            return Combine(arguments[0], arguments[1], [share](float a, float b) { return std::lerp(a, b, share); });
        }
        if (name == "rand" && count == 2) {
            // Rolls once for each pair of numbers, so rand((0,0,0),1) gives three separate rolls.
            return Combine(arguments[0], arguments[1], [this](float a, float b) { return _dice.Between(a, b); });
        }
        if (name == "pick") {
            // All the arguments have been evaluated by now, and one roll picks among them. The
            // count is at least 1, so the remainder is defined.
            return arguments[_dice.NextSeed() % count];
        }
        throw RecipeError("No function '" + std::string(name) + "' takes " + std::to_string(count) + " values");
    }

    std::string_view _rest;
    const RecipeScope& _scope;
    Dice& _dice;
};

// A single number is repeated, so 2 read as a vector of three is 2,2,2, while 1,2 is rejected.
// Colours are rejected too, though they hold three numbers.
template <size_t Count>
std::array<float, Count> Spread(const RecipeValue& value, const char* expected) {
    if (value.Kind != Kinds::Numbers || (value.Numbers.size() != 1 && value.Numbers.size() != Count)) {
        throw RecipeError(std::string("Expected ") + expected);
    }
    std::array<float, Count> numbers{};
    for (size_t i = 0; i < Count; ++i) {
        numbers[i] = value.Numbers[i % value.Numbers.size()];
    }
    return numbers;
}

}  // namespace

float RecipeValue::AsNumber() const {
    return Spread<1>(*this, "a number")[0];
}

Base::Vector2 RecipeValue::AsVector2() const {
    const auto [x, y] = Spread<2>(*this, "two numbers, as in 1,2");
    return {x, y};
}

Base::Vector3 RecipeValue::AsVector3() const {
    const auto [x, y, z] = Spread<3>(*this, "three numbers, as in 1,2,3");
    return {x, y, z};
}

// Reads three numbers without a check, so whoever makes a value of kind Color has to give it
// three.
Base::Color RecipeValue::AsColor() const {
    if (Kind != Kinds::Color) {
        throw RecipeError("Expected a colour");
    }
    return {Numbers[0], Numbers[1], Numbers[2], 1};
}

// An inner name hides an outer one. The pointer leads into the map of the scope that holds the
// name, so it must not outlive that scope.
const RecipeValue* RecipeScope::Find(std::string_view name) const {
    if (const auto found = _values.find(name); found != _values.end()) {
        return &found->second;
    }
    return _outer ? _outer->Find(name) : nullptr;
}

RecipeValue Evaluate(std::string_view expression, const RecipeScope& scope, Dice& dice) {
    try {
        return Evaluator(expression, scope, dice).Whole();
    } catch (const RecipeError& error) {
        throw RecipeError(std::string(error.what()) + " in `" + std::string(expression) + "`");
    }
}

}  // namespace Engine
