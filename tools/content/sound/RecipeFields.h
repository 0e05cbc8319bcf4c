#pragma once

#include <optional>
#include <set>
#include <string>

#include "base/Json.h"
#include "content/sound/Curve.h"

namespace Tools {

/// The values that a field may take.
struct Limits {
    float Min, Max;
};

inline constexpr Limits Hertz{0.1f, 20000};

/// Reads the fields of one JSON object of a recipe. Every failure is a `ContentError` that names the place.
class RecipeFields {
public:
    RecipeFields(const Base::Json& object, std::string place, float secondsPerBeat);

    const std::string& Place() const { return _place; }
    float SecondsPerBeat() const { return _secondsPerBeat; }
    void SetSecondsPerBeat(float seconds) { _secondsPerBeat = seconds; }

    /// Null when absent.
    const Base::Json* Take(const std::string& key);
    /// The items of a list. Any other value counts as a list of one.
    std::vector<const Base::Json*> TakeList(const std::string& key);
    std::optional<std::string> TakeText(const std::string& key);
    bool TakeFlag(const std::string& key);
    std::optional<float> TakeNumber(const std::string& key, Limits limits);
    std::optional<Amount> TakeAmount(const std::string& key, Limits limits);
    std::optional<Curve> TakeCurve(const std::string& key, Limits limits, bool isFrequency = false);

    /// The fields of an object that lies in this one.
    RecipeFields Inner(const Base::Json& object, std::string_view key) const;
    float ToNumber(const Base::Json& value, std::string_view key, Limits limits) const;

    /// Refuses the fields that nobody has taken.
    void Finish() const;
    [[noreturn]] void Fail(std::string_view key, std::string_view message) const;

private:
    Amount ToAmount(const Base::Json& value, std::string_view key, Limits limits) const;
    Curve::Point ToPoint(const Base::Json& value, std::string_view key, Limits limits) const;
    std::optional<float> Parse(std::string_view text) const;

    const Base::Json& _object;
    std::string _place;
    float _secondsPerBeat;
    std::set<std::string> _taken;
};

}  // namespace Tools
