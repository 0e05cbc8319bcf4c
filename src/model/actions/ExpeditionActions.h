/*
 * Reports changes to enemies, enemy areas and finished expedition levels as records for the
 * reducers. An `IAction` keeps the record with its `Type` string, so that string must match the
 * one its reducer is registered under. Most changes refer to their target by id and carry just the
 * new value.
 */
#pragma once

#include <string>
#include <string_view>

#include "model/actions/UpdateType.h"
#include "model/enemies/Enemy.h"
#include "model/enemies/EnemyArea.h"
#include "model/expeditions/ExpeditionLevel.h"

// The actions that change expeditions and enemies.
namespace Borea {

// Names an area and a type but no id of the enemy itself, unlike the later records about a single
// enemy.
struct EnemyAdded {
    static constexpr std::string_view Type = "enemyAdded";
    std::string AreaId;
    std::string TypeId;
    Borea::EnemyType EnemyType{};
};

struct EnemyAreaAdded {
    static constexpr std::string_view Type = "enemyAreaAdded";
    std::string Id;
};

struct EnemyAreaRemoved {
    static constexpr std::string_view Type = "enemyAreaRemoved";
    std::string Id;
};

struct EnemyAreaUpdated {
    static constexpr std::string_view Type = "enemyAreaUpdated";
    std::string AreaId;
    Shared<EnemyAreaIndex> Index;
    // Says whether `Index` is added to the area or taken from it.
    Borea::UpdateType UpdateType{};
};

struct EnemyDamageUpdated {
    static constexpr std::string_view Type = "enemyDamageUpdated";
    std::string Id;
    int Damage = 0;
};

struct EnemyPoiseUpdated {
    static constexpr std::string_view Type = "enemyPoiseUpdated";
    std::string Id;
    int Index = 0;
};

struct EnemyRemoved {
    static constexpr std::string_view Type = "enemyRemoved";
    std::string Id;
};

/// The only action whose type is not quite its name.
struct EnemyStateUpdated {
    static constexpr std::string_view Type = "enemyStateUpdate";
    std::string Id;
    EnemyState State{};
};

struct ExpeditionCompleted {
    static constexpr std::string_view Type = "expeditionCompleted";
    Shared<ExpeditionLevel> Level;
};

}  // namespace Borea
