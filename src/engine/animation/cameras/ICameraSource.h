#pragma once

#include <optional>

#include "base/Math.h"

namespace Engine {

/// Where a camera should be, and its vertical field of view in degrees.
struct CameraShot {
    Base::Vector3 Position;
    Base::Quaternion Rotation;
    float FieldOfView = 40;
};

inline CameraShot Blend(const CameraShot& from, const CameraShot& to, float weight) {
    return {Lerp(from.Position, to.Position, weight), Slerp(from.Rotation, to.Rotation, weight),
            Base::Lerp(from.FieldOfView, to.FieldOfView, weight)};
}

/// A component that can tell a camera where to be. It works only when asked, so one that nobody shows costs nothing.
class ICameraSource {
public:
    /// This frame's shot, or none to leave the camera where it is.
    virtual std::optional<CameraShot> Shot() = 0;

protected:
    ~ICameraSource() = default;
};

}  // namespace Engine
