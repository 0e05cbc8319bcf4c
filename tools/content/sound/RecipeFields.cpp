/*
 * Reads typed, range-checked values out of one JSON object. The Take methods look a key up and
 * note it as taken; numbers, amounts and curve points then pass through ToNumber, which also
 * parses texts. Finish compares the noted keys with the object's, so it has to come after the last
 * Take.
 */
#include "content/sound/RecipeFields.h"

#include <nlohmann/json.hpp>

#include "base/Errors.h"
#include "base/Text.h"
#include "content/sound/Score.h"

namespace Tools {

using Base::Json;

// Keeps a reference to the object, which must outlive the reader.
RecipeFields::RecipeFields(const Json& object, std::string place, float secondsPerBeat)
    : _object(object), _place(std::move(place)), _secondsPerBeat(secondsPerBeat) {
    if (!object.is_object()) throw Base::ContentError(_place + ": must be an object");
}

const Json* RecipeFields::Take(const std::string& key) {
    // Noted even when absent, which changes nothing: Finish goes through the object's own fields.
    _taken.insert(key);
    return _object.contains(key) ? &_object[key] : nullptr;
}

std::vector<const Json*> RecipeFields::TakeList(const std::string& key) {
    const Json* value = Take(key);
    if (!value) return {};
    if (!value->is_array()) return {value};
    // An empty list is refused here, so callers can take an empty result to mean that the field is
    // absent.
    if (value->empty()) Fail(key, "is empty");
    std::vector<const Json*> items;
    for (const Json& item : *value) items.push_back(&item);
    return items;
}

std::optional<std::string> RecipeFields::TakeText(const std::string& key) {
    std::optional<std::string> text;
    for (const Json* line : TakeList(key)) {
        if (!line->is_string()) Fail(key, "must be a text");
        text = (text ? *text + " " : "") + line->get<std::string>();
    }
    return text;
}

bool RecipeFields::TakeFlag(const std::string& key) {
    const Json* value = Take(key);
    if (value && !value->is_boolean()) Fail(key, "must be true or false");
    return value && value->get<bool>();
}

std::optional<float> RecipeFields::TakeNumber(const std::string& key, Limits limits) {
    const Json* value = Take(key);
    return value ? std::optional(ToNumber(*value, key, limits)) : std::nullopt;
}

std::optional<Amount> RecipeFields::TakeAmount(const std::string& key, Limits limits) {
    const Json* value = Take(key);
    return value ? std::optional(ToAmount(*value, key, limits)) : std::nullopt;
}

std::optional<Curve> RecipeFields::TakeCurve(const std::string& key, Limits limits, bool isFrequency) {
    const Json* value = Take(key);
    if (!value) return std::nullopt;
    // Without an object, the value is one point or a list of them. [200, 400] is two untimed
    // points; a single timed one needs its own list, [[0, 200]].
    if (!value->is_object()) {
        Curve curve{.IsFrequency = isFrequency};
        for (const Json* point : TakeList(key)) curve.Points.push_back(ToPoint(*point, key, limits));
        return curve;
    }
    RecipeFields inner = Inner(*value, key);
    // The value may itself be an object; its wobble, drift and rate stay unless the outer one
    // gives them.
    Curve curve = inner.TakeCurve("value", limits, isFrequency).value_or(Curve{});
    curve.Wobble = inner.TakeNumber("wobble", {0, 1}).value_or(curve.Wobble);
    curve.Drift = inner.TakeNumber("drift", {0, 1}).value_or(curve.Drift);
    curve.Rate = inner.TakeAmount("rate", {0.01f, 2000}).value_or(curve.Rate);
    inner.Finish();
    if (curve.Points.empty()) inner.Fail("value", "is missing");
    return curve;
}

RecipeFields RecipeFields::Inner(const Json& object, std::string_view key) const {
    return {object, fmt::format("{}.{}", _place, key), _secondsPerBeat};
}

float RecipeFields::ToNumber(const Json& value, std::string_view key, Limits limits) const {
    std::optional<float> number;
    if (value.is_number()) number = value.get<float>();
    if (value.is_string()) number = Parse(value.get<std::string>());
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too.
    if (!number || !(*number >= limits.Min && *number <= limits.Max)) {
        Fail(key, fmt::format("{} is not a number from {:g} to {:g}", value.dump(), limits.Min, limits.Max));
    }
    return *number;
}

void RecipeFields::Finish() const {
    // A misspelt key would otherwise be ignored and leave its default in force.
    for (const auto& field : _object.items()) {
        if (!_taken.contains(field.key())) Fail(field.key(), "has no meaning here");
    }
}

void RecipeFields::Fail(std::string_view key, std::string_view message) const {
    throw Base::ContentError(fmt::format("{}.{}: {}", _place, key, message));
}

Amount RecipeFields::ToAmount(const Json& value, std::string_view key, Limits limits) const {
    const std::string text = value.is_string() ? value.get<std::string>() : "";
    const size_t dots = text.find("..");
    if (dots == std::string::npos) return {ToNumber(value, key, limits)};
    // Either end may be a text that Parse knows: with 0.5 s per beat, "1b..2b" is 0.5 to 1.
    return {ToNumber(text.substr(0, dots), key, limits), ToNumber(text.substr(dots + 2), key, limits)};
}

Curve::Point RecipeFields::ToPoint(const Json& value, std::string_view key, Limits limits) const {
    if (!value.is_array()) return {.Value = ToAmount(value, key, limits)};
    if (value.size() != 2) Fail(key, "a timed point is [seconds, value]");
    return {ToNumber(value[0], key, {0, 600}), ToAmount(value[1], key, limits)};
}

std::optional<float> RecipeFields::Parse(std::string_view text) const {
    // A note name is tried first, so one that ends in b is not taken for beats.
    if (const std::optional<float> pitch = PitchOfNote(text)) return pitch;
    if (!text.ends_with('b')) return Base::TryParseFloat(text);
    const std::optional<float> beats = Base::TryParseFloat(text.substr(0, text.size() - 1));
    return beats ? std::optional(*beats * _secondsPerBeat) : std::nullopt;
}

}  // namespace Tools
