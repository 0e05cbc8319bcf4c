#pragma once

#include "model/collectables/Collectable.h"

namespace Borea {

/// Something that the character rides, with its load.
struct Transport {
    using Builder = RecordBuilder<Transport>;

    TransportType Type = TransportType::None;
    Shared<Collectable> Current;

    bool Equals(const auto& other) const { return FieldsEqual(*this, other); }

    static void Fields(auto&& field) {
        field("type", &Transport::Type);
        field("current", &Transport::Current);
    }
};

inline namespace TransportTypeExtensions {

/// The kind that a transport gathers.
constexpr CollectableType AsCollectableType(TransportType type) {
    return type == TransportType::Boat ? CollectableType::Aquatic : CollectableType::None;
}

}  // namespace TransportTypeExtensions

}  // namespace Borea
