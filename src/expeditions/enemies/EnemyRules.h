#pragma once

#include <optional>
#include <string>

#include "model/enemies/EnemyArea.h"
#include "model/enemies/EnemyEntry.h"
#include "model/params/ParamsSections.h"
#include "model/world/World.h"

// The rules of the wolves and their areas that need no scene.
namespace Borea::EnemyRules {

/// The row of an area at a world level: the expedition's level, or 1 at home.
Shared<EnemyAreaEntry> FindAreaEntry(const EnemiesWrapper& enemies, const std::string& areaId, int level);
/// Every enemy of a type behaves as the first configured kind of that type does.
Shared<EnemyEntry> FindKind(const EnemiesWrapper& enemies, EnemyType type);
/// None when no kind has the id.
EnemyType TypeOf(const EnemiesWrapper& enemies, const std::string& typeId);

/// Why an area cannot have wolves, or empty when it can.
std::string WhyEmpty(const Shared<EnemyAreaEntry>& entry, const EnemiesWrapper& enemies, bool hasTemplates);

/// The places to fill: the maximum less the pending respawns and the area's enemies in the world.
int MissingCount(const EnemyAreaEntry& entry, const EnemyArea& area, const World& world);

/// Whether the area enables or disables itself when a quest becomes active. An area without a row is enabled.
bool EnablesAt(const Shared<EnemyAreaEntry>& entry, const std::string& questId);
bool DisablesAt(const Shared<EnemyAreaEntry>& entry, const std::string& questId);

/// The stagger that a hit to `health` arms, as an index into the kind's poises, given how many it has passed.
std::optional<int> PoiseToArm(const EnemyEntry& kind, int poiseIndex, int health);

/// What seeing the character makes of an enemy at `health`: Attack, Escape, or None for nothing.
EnemyState DetectedState(const EnemyEntry& kind, int health);

/// One coordinate of a flight point: away from the character, at least `distance` further where the bounds allow and
/// at most to their far edge. `t` in [0, 1] picks within that stretch.
float FleeCoordinate(float self, float character, float distance, float min, float max, float t);

/// A chase sets the destination anew at every step of this many seconds.
inline constexpr float ChaseStep = 0.25f;
/// How long a chase of `seconds` lasts: whole steps, never shorter than asked.
float ChaseLength(float seconds);

}  // namespace Borea::EnemyRules
