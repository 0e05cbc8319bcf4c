/*
 * Holds the decisions about enemies as functions that work from their arguments alone and keep no
 * state. The behaviours pass in configuration and records, and turn the answers into actions and
 * movement.
 */
#include "expeditions/enemies/EnemyRules.h"

#include <algorithm>
#include <cmath>

#include "base/Sequences.h"
#include "model/common/RecordChanges.h"

namespace Borea::EnemyRules {

// An area can have one row per level, so both the id and the level must match.
Shared<EnemyAreaEntry> FindAreaEntry(const EnemiesWrapper& enemies, const std::string& areaId, int level) {
    return FirstOrDefault(enemies.Areas, [&](const Shared<EnemyAreaEntry>& entry) {
        return entry->Id == areaId && entry->Level == level;
    });
}

Shared<EnemyEntry> FindKind(const EnemiesWrapper& enemies, EnemyType type) {
    return FirstOrDefault(enemies.Entries, Where(&EnemyEntry::Type, type));
}

EnemyType TypeOf(const EnemiesWrapper& enemies, const std::string& typeId) {
    const Shared<EnemyEntry> kind = FirstOrDefault(enemies.Entries, HasId(typeId));
    return kind ? kind->Type : EnemyType::None;
}

// The first reason found wins, and the missing row must be tested first because the later checks
// read it. The text continues the sentence "The area ..." in the area's warning.
std::string WhyEmpty(const Shared<EnemyAreaEntry>& entry, const EnemiesWrapper& enemies, bool hasTemplates) {
    if (!entry) return "has no row in enemies.areas for this level";
    if (entry->EnemyIds().empty()) return "has no enemyIds";
    for (const std::string& id : entry->EnemyIds()) {
        if (TypeOf(enemies, id) == EnemyType::None) return "names the enemy " + id + ", which has no entry";
    }
    if (!hasTemplates) return "has no template for its enemies";
    return {};
}

int MissingCount(const EnemyAreaEntry& entry, const EnemyArea& area, const World& world) {
    const auto inArea =
        std::ranges::count_if(world.Enemies, [&](const Shared<Enemy>& enemy) { return enemy->AreaId == entry.Id; });
    // Waiting respawns count as taken places: a maximum of 5 with 1 respawn and 2 enemies leaves
    // 2. The result can be negative.
    return entry.MaxCount - static_cast<int>(area.Indices.Count()) - static_cast<int>(inArea);
}

// No row or no quest named means enabled at every quest; in DisablesAt the same cases mean never
// disabled.
bool EnablesAt(const Shared<EnemyAreaEntry>& entry, const std::string& questId) {
    return !entry || entry->EnableAtQuest.empty() || entry->EnableAtQuest == questId;
}

bool DisablesAt(const Shared<EnemyAreaEntry>& entry, const std::string& questId) {
    return entry && !entry->DisableAtQuest.empty() && entry->DisableAtQuest == questId;
}

// Looks only at the next stagger, so one hit arms at most one, however far the health falls. With
// a full health of 200 and a ratio of 0.5, 120 left (0.6) arms nothing and 90 left (0.45) arms it.
// An index past the end means all are used up.
std::optional<int> PoiseToArm(const EnemyEntry& kind, int poiseIndex, int health) {
    const auto poises = kind.Poises();
    if (!poises || poises->empty() || poiseIndex < 0 || poiseIndex >= static_cast<int>(poises->size())) return {};
    const float ratio = kind.Health > 0 ? static_cast<float>(health) / static_cast<float>(kind.Health) : 0.f;
    const EnemyPoise poise = *std::next(poises->begin(), poiseIndex);
    if (poise.Ratio >= ratio) return poiseIndex;
    return {};
}

EnemyState DetectedState(const EnemyEntry& kind, int health) {
    if (!kind.Detect().Enabled) return EnemyState::None;
    const EnemyAttack attack = kind.Attack();
    const EnemyEscape escape = kind.Escape();
    // With both enabled and an escape health of 20, a wolf with 21 attacks and one with 20 flees.
    // Without escape it attacks at any health.
    if (attack.Enabled && (!escape.Enabled || health > escape.Health)) return EnemyState::Attack;
    if (escape.Enabled && health <= escape.Health) return EnemyState::Escape;
    return EnemyState::None;
}

// Picks a point between the spot `distance` away from the character and the bound on that side.
// For self 4, character 1, distance 5, max 12 and t 0.5, that is from 9 to 12, so 10.5. Equal
// positions flee toward min.
float FleeCoordinate(float self, float character, float distance, float min, float max, float t) {
    const float from = self > character ? std::min(self + distance, max) : std::max(self - distance, min);
    const float to = self > character ? max : min;
    return from + (to - from) * t;
}

float ChaseLength(float seconds) {
    if (seconds <= 0) return 0;
    // Rounds up to whole steps: 0.6 seconds becomes 0.75, three steps of a quarter second.
    return std::ceil(seconds / ChaseStep) * ChaseStep;
}

}  // namespace Borea::EnemyRules
