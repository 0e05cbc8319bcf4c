#pragma once

#include <string>

#include "base/DateTime.h"
#include "model/collectables/Collectable.h"
#include "model/common/BuildingIndex.h"
#include "model/common/Point3.h"
#include "model/common/Quat.h"
#include "model/settlers/NpcType.h"

namespace Borea {

/// A settler's food order. It has no value equality, so a new instance counts as a change.
struct NpcOrderIndex {
    List<Collectable> Requests;
    List<Collectable> Rewards;

    static void Fields(auto&& field) {
        field("Requests", &NpcOrderIndex::Requests);
        field("Rewards", &NpcOrderIndex::Rewards);
    }
};

/// The saved state of a settler. Changing only its `Building` does not count as a change.
struct Npc {
    using Builder = RecordBuilder<Npc>;

    std::string Id;
    NpcType Type = NpcType::None;
    NpcState State = NpcState::None;
    SickType Sick = SickType::None;
    LocalityType Locality = LocalityType::None;
    /// The rope joint that it hangs on while roped.
    int ActiveJointIndex = 0;
    /// The weights of the building slots that it holds and walks to.
    int CurrentLocationWeight = 0;
    int NextLocationWeight = 0;
    /// The buildings where it is and where it walks to.
    std::string CurrentLocationId;
    std::string NextLocationId;
    Point3 Position;
    Quat Rotation = Quat::Identity;
    DateTime NextOrderAt;
    Shared<NpcOrderIndex> Order;
    Shared<BuildingIndex> Building;
    /// Obsolete, like `BuildingId`: both are only carried over from old saves.
    NpcFrozenState FrozenState = NpcFrozenState::None;
    std::string BuildingId;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &Npc::Id);
        field("type", &Npc::Type);
        field("state", &Npc::State);
        field("sickState", &Npc::Sick);
        field("locality", &Npc::Locality);
        field("activeJointIndex", &Npc::ActiveJointIndex);
        field("currentLocationWeight", &Npc::CurrentLocationWeight);
        field("nextLocationWeight", &Npc::NextLocationWeight);
        field("currentLocationId", &Npc::CurrentLocationId);
        field("nextLocationId", &Npc::NextLocationId);
        field("position", &Npc::Position);
        field("rotation", &Npc::Rotation);
        field("nextOrderAt", &Npc::NextOrderAt);
        field("order", &Npc::Order);
        field("building", &Npc::Building, Compare::Never{});
        field("frozenState", &Npc::FrozenState, Compare::Never{});
        field("buildingId", &Npc::BuildingId, Compare::Never{});
    }
};

}  // namespace Borea
