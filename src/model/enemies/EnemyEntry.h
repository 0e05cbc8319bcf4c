#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "model/collectables/Collectable.h"
#include "model/common/Range.h"
#include "model/converters/ParsedItems.h"
#include "model/enemies/Enemy.h"

namespace Borea {

/// How a kind of enemy attacks.
struct EnemyAttack {
    bool Enabled = false;
    /// Read from the configuration but not used by the attack.
    int Value = 0;
    float Seconds = 0;
};

/// When and how far a kind of enemy flees.
struct EnemyEscape {
    bool Enabled = false;
    /// It flees at or below this health.
    int Health = 0;
    float Distance = 0;
};

/// From how far a kind of enemy notices the character.
struct EnemyDetect {
    bool Enabled = false;
    float Radius = 0;
};

/// The enemy staggers for a while when its share of health falls to the ratio.
struct EnemyPoise {
    float Ratio = 0;
    float Seconds = 0;
};

/// One kind of enemy. Its texts are parsed on every read; an empty one switches the behaviour off.
struct EnemyEntry {
    std::string Id;
    EnemyType Type{};
    int Health = 0;
    /// The number shown on a hit is drawn from this.
    Shared<Range> RenderDamage;
    List<Collectable> Rewards;
    std::string AttackText;
    std::string EscapeText;
    std::string DetectText;
    std::string PoisesText;

    /// Reads "true:0:1.5", the form of the attack and escape texts.
    static std::tuple<bool, int, float> AsValues(std::string_view text);

    EnemyAttack Attack() const;
    EnemyEscape Escape() const;
    EnemyDetect Detect() const;

    /// Absent for a kind that never staggers.
    std::optional<ParsedItems<EnemyPoise>> Poises() const;

    static void Fields(auto&& field) {
        field("id", &EnemyEntry::Id);
        field("type", &EnemyEntry::Type);
        field("health", &EnemyEntry::Health);
        field("renderDamage", &EnemyEntry::RenderDamage, RangeConverter{});
        field("rewardCollectables", &EnemyEntry::Rewards, CollectablesConverter{});
        field("attack", &EnemyEntry::AttackText);
        field("escape", &EnemyEntry::EscapeText);
        field("detect", &EnemyEntry::DetectText);
        field("poises", &EnemyEntry::PoisesText);
    }
};

/// One enemy area at one world level.
struct EnemyAreaEntry {
    std::string Id;
    int Level = 0;
    /// How many enemies the area keeps alive.
    int MaxCount = 0;
    /// From a kill until its replacement is due.
    float CreatedAtSeconds = 0;
    /// Empty for an area that is there from the start.
    std::string EnableAtQuest;
    /// Empty for an area that stays.
    std::string DisableAtQuest;
    std::string EnemyIdsText;

    /// The kinds that the area spawns.
    std::vector<std::string> EnemyIds() const;

    static void Fields(auto&& field) {
        field("id", &EnemyAreaEntry::Id);
        field("level", &EnemyAreaEntry::Level);
        field("maxCount", &EnemyAreaEntry::MaxCount);
        field("createdAtSeconds", &EnemyAreaEntry::CreatedAtSeconds);
        field("enableAtQuest", &EnemyAreaEntry::EnableAtQuest);
        field("disableAtQuest", &EnemyAreaEntry::DisableAtQuest);
        field("enemyIds", &EnemyAreaEntry::EnemyIdsText);
    }
};

}  // namespace Borea
