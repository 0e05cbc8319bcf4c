#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/character/Tool.h"
#include "model/collectables/Collectable.h"
#include "model/common/Range.h"

namespace Borea {

struct Character;

/// The health fractions at which a hurdle shows one display level.
struct HurdleHealth {
    int Index = 0;
    float Start = 0;
    float End = 0;

    bool Contains(float value) const { return Start <= value && value < End; }
    std::string ToString() const;

    bool Equals(const HurdleHealth& other) const {
        return Index == other.Index && Start == other.Start && End == other.End;
    }
};

/// What falls out of a hurdle once its health is low enough.
struct HurdleEmit {
    /// The position in the configured list.
    int Index = 0;
    /// Due at or below this health fraction.
    float At = 0;
    Shared<Borea::Collectable> Collectable;

    /// Reads "0.5:wood:2". Logs and throws `FormatError` for anything else.
    static Shared<HurdleEmit> Parse(int index, std::string_view rawValue);
    std::string ToString() const;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("index", &HurdleEmit::Index);
        field("at", &HurdleEmit::At);
        field("collectable", &HurdleEmit::Collectable);
    }
};

/// The configuration of one kind of hurdle. Its two lists may be empty texts, but reading an absent one throws.
struct HurdleValue {
    std::string TypeText;
    /// The health fractions between the display levels: "0.3,0.6".
    std::optional<std::string> DisplayLevelsText;
    /// Such as "0.5:wood:2,0:wood:3".
    std::optional<std::string> EmitLevelsText;
    Borea::ToolType ToolType = ToolType::None;
    /// The lowest level that breaks it.
    int ToolLevel = 0;
    int BaseHealth = 0;
    /// The chance, from 0 to 1, that breaking it offers a bonus.
    float RewardFactor = 0;
    int RewardValue = 0;
    /// The damage figure shown for a hit is drawn from this.
    Shared<Range> RenderDamage;

    /// In lower case.
    std::string Type() const;

    /// The highest first.
    List<HurdleHealth> DisplayLevels() const;
    int DisplayLevelAt(float healthValue) const;
    /// The health at the top of a display level.
    int BaseHealthAt(int displayLevel) const;

    /// The earliest due first.
    List<HurdleEmit> EmitLevels() const;
    /// Those due at a health fraction.
    List<HurdleEmit> EmitsAt(float healthValue) const;
    List<Collectable> Collectables() const;

    std::string ToString() const;

    static void Fields(auto&& field) {
        field("type", &HurdleValue::TypeText);
        field("displayLevels", &HurdleValue::DisplayLevelsText);
        field("emitLevels", &HurdleValue::EmitLevelsText);
        field("toolType", &HurdleValue::ToolType);
        field("toolLevel", &HurdleValue::ToolLevel);
        field("baseHealth", &HurdleValue::BaseHealth);
        field("rewardFactor", &HurdleValue::RewardFactor);
        field("rewardValue", &HurdleValue::RewardValue);
        field("renderDamage", &HurdleValue::RenderDamage, RangeConverter{});
    }
};

/// Hurdles that appear together after a quest.
struct HurdleGroup {
    std::string Id;
    std::string UnlockQuestId;

    static void Fields(auto&& field) {
        field("id", &HurdleGroup::Id);
        field("unlockQuestId", &HurdleGroup::UnlockQuestId);
    }
};

inline namespace HurdleValueExtensions {

/// Whether the character has the tool for this kind, at a high enough level.
bool Available(const HurdleValue& value, const Character& character);

}  // namespace HurdleValueExtensions

}  // namespace Borea
