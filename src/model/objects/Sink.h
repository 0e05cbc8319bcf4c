#pragma once

#include <optional>
#include <string>

#include "model/collectables/Collectable.h"
#include "model/common/BuildingIndex.h"
#include "model/common/Point3.h"
#include "model/common/Quat.h"

namespace Borea {

BOREA_ENUM(SinkType, None, Default, Bonfire, Factory, Counter, Provision, Trough);

/// A delivery point. Its lists and its building compare by instance, so every delivery counts as a change.
struct Sink {
    using Builder = RecordBuilder<Sink>;

    /// Follows the id of the building or blocker that the sink feeds.
    static constexpr const char* AppendPostfix = "-append-sink";

    std::string Id;
    SinkType Type = SinkType::None;
    LocalityType Locality = LocalityType::None;
    /// Only an unlocked sink is shown and takes deliveries.
    bool Unlocked = false;
    bool Completed = false;
    /// Set on the sinks that blockers make for themselves.
    bool Hidden = false;
    std::string RequestId;
    std::string TitleKey;
    Point3 Position;
    /// Where delivered items fly.
    std::optional<Point3> TargetPosition;
    /// Of the trigger box.
    std::optional<Point3> Size;
    Quat Rotation = Quat::Identity;
    Shared<BuildingIndex> Building;
    List<Collectable> Required;
    /// What has been delivered; absent before the first delivery.
    List<Collectable> Current;

    /// What is still needed, with 0 for a kind that is complete. Before any delivery it is `Required` itself.
    List<Collectable> Left() const;
    bool Ready() const;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("id", &Sink::Id);
        field("type", &Sink::Type);
        field("locality", &Sink::Locality);
        field("unlocked", &Sink::Unlocked);
        field("completed", &Sink::Completed);
        field("hidden", &Sink::Hidden);
        field("requestId", &Sink::RequestId);
        field("titleKey", &Sink::TitleKey);
        field("position", &Sink::Position);
        field("targetPosition", &Sink::TargetPosition);
        field("size", &Sink::Size);
        field("rotation", &Sink::Rotation);
        field("building", &Sink::Building);
        field("required", &Sink::Required);
        field("current", &Sink::Current);
    }
};

inline namespace SinkTypeExtensions {

/// Whether what the character lacks at such a sink may be offered for purchase.
constexpr bool NotEnoughAvailable(SinkType type) {
    return type == SinkType::Default || type == SinkType::Provision || type == SinkType::Trough;
}

}  // namespace SinkTypeExtensions

}  // namespace Borea
