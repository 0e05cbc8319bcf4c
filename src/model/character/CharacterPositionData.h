#pragma once

#include "model/common/Kinds.h"
#include "model/common/Point3.h"
#include "model/common/Quat.h"

namespace Borea {

/// Where the character appears after moving from one locality to another.
struct CharacterPositionData {
    LocalityType From = LocalityType::None;
    LocalityType To = LocalityType::None;
    Vector3 Point;
    Vector3 EulerAngles;

    Point3 Position() const { return AsPoint3(Point); }
    Quat Rotation() const { return AsQuat(Quaternion::Euler(EulerAngles)); }

    /// Whether this is the entry for that move.
    bool Equals(LocalityType from, LocalityType to) const { return From == from && To == to; }

    void Describe(auto& fields) {
        fields("from", From);
        fields("to", To);
        fields("position", Point);
        fields("rotation", EulerAngles);
    }
};

}  // namespace Borea
