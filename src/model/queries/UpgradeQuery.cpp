/*
 * Answers questions about one upgradable thing by mapping its type to its configured levels and to
 * its present level in the world. `Levels` brings the differing level records under
 * `IUnlockLevel`, and `FindLevel` searches them by number. `Level` and `Unlocked` ask the
 * character about tools and otherwise go through `FindBuilding`, which throws for a type that is
 * neither tool nor building.
 */
#include "model/queries/UpgradeQuery.h"

#include "base/Sequences.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"

namespace Borea {
namespace {

List<IUnlockLevel> AsLevels(const auto& entries) {
    return List<IUnlockLevel>::Vector(entries.begin(), entries.end());
}

// None stands for "not a tool" and sends the callers on to `FindBuilding`.
ToolType ToolOf(UpgradeType type) {
    if (type == UpgradeType::Pickaxe) return ToolType::Pickaxe;
    return type == UpgradeType::Bow ? ToolType::Bow : ToolType::None;
}

// Captures the id by reference, so the predicate must not outlive the string. It fits both
// configured levels and buildings in the world.
auto IsDormitory(const std::string& id) {
    return [&id](const auto& record) { return record->Type == BuildingType::Dormitory && record->Id == id; };
}

}  // namespace

List<IUnlockLevel> UpgradeQuery::Levels() const {
    switch (_type) {
        case UpgradeType::None: return List<IUnlockLevel>::Empty();
        case UpgradeType::Pickaxe: return AsLevels(_params->Tools->PickaxeLevels);
        case UpgradeType::Bow: return AsLevels(_params->Tools->BowLevels);
        case UpgradeType::Bonfire: return AsLevels(_params->Bonfire->Levels);
        case UpgradeType::Dormitory: return AsLevels(Filter(_params->Buildings->Levels, IsDormitory(_id)));
    }
    FailType();
}

int UpgradeQuery::Level() const {
    if (const ToolType tool = ToolOf(_type); tool != ToolType::None) return _world->Character->ToolLevel(tool);
    const auto building = FindBuilding();
    return building ? building->Level : 1;
}

bool UpgradeQuery::Unlocked() const {
    if (const ToolType tool = ToolOf(_type); tool != ToolType::None) return _world->Character->HasTool(tool);
    const auto building = FindBuilding();
    // A building missing from the world counts as unlocked, in line with the level 1 that `Level`
    // gives it.
    return !building || building->State != BuildingState::Locked;
}

Shared<IUnlockLevel> UpgradeQuery::FindLevel(int level) const {
    return FirstOrDefault(Levels(), Where(&IUnlockLevel::Level, level));
}

Shared<IUnlockLevel> UpgradeQuery::Neighbour(int step) const {
    // Steps by level number, not by position: with levels 1, 2 and 4 configured and 2 current, a
    // step of 1 looks for 3 and finds nothing.
    const auto current = Current();
    return current ? FindLevel(current->Level + step) : nullptr;
}

Shared<Building> UpgradeQuery::FindBuilding() const {
    switch (_type) {
        case UpgradeType::Bonfire:
            return FirstOrDefault(_world->Buildings, Where(&Building::Type, BuildingType::Bonfire));
        case UpgradeType::Dormitory: return FirstOrDefault(_world->Buildings, IsDormitory(_id));
        default: FailType();
    }
}

void UpgradeQuery::FailType() const {
    throw OutOfRangeError(Format("Type is out of range: {0}", _type));
}

}  // namespace Borea
