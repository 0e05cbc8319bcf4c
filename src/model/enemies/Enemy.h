#pragma once

#include <string>

#include "model/Model.h"

namespace Borea {

BOREA_ENUM(EnemyType, None, Wolf);
BOREA_ENUM(EnemyState, None, Idle, Attack, Escape, Death);

/// One live enemy.
struct Enemy {
    using Builder = RecordBuilder<Enemy>;

    std::string Id;
    /// Its kind, an `EnemyEntry`.
    std::string TypeId;
    std::string AreaId;
    EnemyType Type{};
    EnemyState State{};
    int Health = 0;
    /// How many of its kind's stagger points it has passed.
    int PoiseIndex = 0;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &Enemy::Id);
        field("typeId", &Enemy::TypeId);
        field("areaId", &Enemy::AreaId);
        field("type", &Enemy::Type);
        field("state", &Enemy::State);
        field("health", &Enemy::Health);
        field("poiseIndex", &Enemy::PoiseIndex);
    }
};

/// The character's counter of one type of enemy.
struct EnemyIndex {
    EnemyType Type{};
    int Amount = 0;

    static void Fields(auto&& field) {
        field("Type", &EnemyIndex::Type);
        field("Amount", &EnemyIndex::Amount);
    }
};

}  // namespace Borea
