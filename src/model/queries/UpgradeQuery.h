#pragma once

#include <string>

#include "model/activities/ActivityType.h"
#include "model/activities/Levels.h"

namespace Borea {

struct Building;
struct ParamsWrapper;
struct World;

/// The level of the pickaxe, the bow, the bonfire or one dormitory in a given world, and its configured levels.
/// Asking about any other type throws `ArgumentError`, except that None has no `Levels()`.
class UpgradeQuery {
public:
    /// The id names the dormitory. The configuration must outlive the query.
    UpgradeQuery(UpgradeType type, std::string id, Shared<World> world, const ParamsWrapper& params)
        : _type(type), _id(std::move(id)), _world(std::move(world)), _params(&params) {}

    UpgradeType Type() const { return _type; }
    const std::string& Id() const { return _id; }

    /// `level.As<BonfireLevel>()` gives an entry's own record.
    List<IUnlockLevel> Levels() const;

    /// 1 while the thing is not in the world.
    int Level() const;
    /// A tool must be owned; a building must only not be locked.
    bool Unlocked() const;

    /// Each is absent when no such level is configured, and the neighbours also when the current one is not.
    Shared<IUnlockLevel> Current() const { return FindLevel(Level()); }
    Shared<IUnlockLevel> NextOpt() const { return Neighbour(1); }
    Shared<IUnlockLevel> PrevOpt() const { return Neighbour(-1); }
    Shared<IUnlockLevel> FindLevel(int level) const;

private:
    Shared<IUnlockLevel> Neighbour(int step) const;
    Shared<Building> FindBuilding() const;
    [[noreturn]] void FailType() const;

    UpgradeType _type;
    std::string _id;
    Shared<World> _world;
    const ParamsWrapper* _params;
};

}  // namespace Borea
