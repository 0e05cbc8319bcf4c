#pragma once

#include "base/Math.h"
#include "model/common/Kinds.h"

namespace Borea {

/// The box in which the navigation mesh of a locality is built.
struct SurfaceData {
    LocalityType Locality = LocalityType::None;
    Vector3 Size;
    Vector3 Center;

    void Describe(auto& fields) {
        fields("locality", Locality);
        fields("size", Size);
        fields("center", Center);
    }
};

}  // namespace Borea
