/*
 * Turns the texts of a hurdle's configuration into sorted, numbered records and finds those that
 * fit a health fraction. Nothing is kept between calls: each one parses the text again, so an
 * absent list or a bad number throws at the call that needs it. Levels are numbered from the
 * lowest health up and emissions in configured order, while both lists are returned from high to
 * low.
 */
#include "model/objects/HurdleValue.h"

#include "base/Runtime.h"
#include "base/Sequences.h"
#include "model/character/Character.h"

namespace Borea {
namespace {

/// A little above 1, so that the top level contains a whole hurdle.
constexpr float TopLevelEnd = 1.0001f;

// Blank items are dropped, so an empty text gives no items and "0.3,,0.6" gives two.
std::vector<std::string> ItemsOf(const std::optional<std::string>& text, std::string_view key) {
    if (!text) throw AbsentError(Format("the hurdle value has no \"{0}\"", key));
    const auto items = Filter(Split(*text, ','), std::not_fn(IsBlank));
    return Map(items, [](const std::string& item) { return std::string(Trim(item)); });
}

float ParseFraction(std::string_view text) {
    const float fraction = ParseFloat(text);
    // NaN compares false with every number, so it would upset the sorting and never match a level.
    if (std::isnan(fraction)) throw FormatError(Quoted(text) + " is not a health fraction");
    return fraction;
}

template <class T>
std::string TextsOf(const List<T>& items) {
    return Join(items, ", ", [](const Shared<T>& item) { return item->ToString(); });
}

}  // namespace

std::string HurdleHealth::ToString() const {
    return Format("health(i:{0}, s:{1}, e:{2})", Index, Start, End);
}

Shared<HurdleEmit> HurdleEmit::Parse(int index, std::string_view rawValue) {
    try {
        const CompactItem item{rawValue};
        return Share(HurdleEmit{index, ParseFraction(item[0]),
                                Collectable::Of(ParseEnum<CollectableType>(item[1]), ParseInt(item[2]))});
    } catch (const FormatError&) {
        Console::Error(Format("[Settings]: can't parse hurdle: {0}", rawValue));
        throw;
    }
}

std::string HurdleEmit::ToString() const {
    return Format("emit(i:{0}, at:{1}, col:{2})", Index, At, Collectable);
}

std::string HurdleValue::Type() const {
    return ToLowerAscii(TypeText);
}

List<HurdleHealth> HurdleValue::DisplayLevels() const {
    std::vector<float> ends = OrderBy(Map(ItemsOf(DisplayLevelsText, "displayLevels"), ParseFraction));
    // Added after the sort, so it closes the last level. "0.3,0.6" gives 0 to 0.3, 0.3 to 0.6 and
    // 0.6 to 1.0001; an empty text gives one level.
    ends.push_back(TopLevelEnd);

    List<HurdleHealth>::Vector levels;
    for (int index = 0; index < std::ssize(ends); ++index) {
        levels.push_back(Share(HurdleHealth{index, index == 0 ? 0 : ends[index - 1], ends[index]}));
    }
    return OrderByDescending(levels, &HurdleHealth::Start);
}

int HurdleValue::DisplayLevelAt(float healthValue) const {
    // A boundary belongs to the level above it: with "0.3,0.6", a value of 0.3 gives index 1.
    return First(DisplayLevels(), [&](const auto& level) { return level->Contains(healthValue); })->Index;
}

int HurdleValue::BaseHealthAt(int displayLevel) const {
    const auto level = First(DisplayLevels(), Where(&HurdleHealth::Index, displayLevel));
    // Truncation removes the small excess of the top level: a base of 500 gives 500.05 and so 500.
    return TruncateToInt(level->End * static_cast<float>(BaseHealth));
}

List<HurdleEmit> HurdleValue::EmitLevels() const {
    List<HurdleEmit>::Vector emits;
    for (const std::string& item : ItemsOf(EmitLevelsText, "emitLevels")) {
        // The size before the push is the item's position, which the sort below leaves unchanged.
        emits.push_back(HurdleEmit::Parse(static_cast<int>(emits.size()), item));
    }
    return OrderByDescending(emits, &HurdleEmit::At);
}

List<HurdleEmit> HurdleValue::EmitsAt(float healthValue) const {
    // Includes those that were due earlier: with "0.5:wood:2,0:wood:3", 0.4 gives the first and 0
    // gives both.
    return Filter(EmitLevels(), [&](const auto& emit) { return emit->At >= healthValue; });
}

List<Collectable> HurdleValue::Collectables() const {
    return Map(EmitLevels(), &HurdleEmit::Collectable);
}

std::string HurdleValue::ToString() const {
    return Format("value(type:{0}, tt{1}, tl:{2}, bh:{3}), dl:{4}, el:{5}), rf:{6}, rv:{7}", Type(), ToolType,
                  ToolLevel, BaseHealth, TextsOf(DisplayLevels()), TextsOf(EmitLevels()), RewardFactor, RewardValue);
}

bool HurdleValueExtensions::Available(const HurdleValue& value, const Character& character) {
    return character.HasTool(value.ToolType) && character.ToolLevel(value.ToolType) >= value.ToolLevel;
}

}  // namespace Borea
