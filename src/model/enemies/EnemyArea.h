#pragma once

#include <string>

#include "base/DateTime.h"
#include "model/Model.h"

namespace Borea {

/// A pending respawn. It is found and removed by instance.
struct EnemyAreaIndex {
    /// The kind that was slain.
    std::string TypeId;
    /// When the replacement is due.
    DateTime CreatedAt;

    static void Fields(auto&& field) {
        field("TypeId", &EnemyAreaIndex::TypeId);
        field("CreatedAt", &EnemyAreaIndex::CreatedAt);
    }
};

/// A place where enemies live, while it is active.
struct EnemyArea {
    using Builder = RecordBuilder<EnemyArea>;

    std::string Id;
    /// The pending respawns in the order they were scheduled.
    List<EnemyAreaIndex> Indices;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &EnemyArea::Id);
        field("indices", &EnemyArea::Indices);
    }
};

}  // namespace Borea
