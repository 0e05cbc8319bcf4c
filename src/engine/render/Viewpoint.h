#pragma once

#include <span>

#include "base/Math.h"

namespace Engine {

/// Where a picture is taken from, through what lens, and how large it is.
struct Viewpoint {
    Base::Vector3 Position;
    Base::Quaternion Rotation;
    /// Vertical, in degrees.
    float FieldOfView = 40;
    float Near = 0.5f;
    float Far = 120;
    int Width = 540;
    int Height = 960;

    /// Looks at a point from a distance, turned by `yaw` about the vertical and tilted `pitch` down.
    void Orbit(Base::Vector3 target, float yaw, float pitch, float distance);

    /// Moves, without turning, to where the points just fill `share` of the picture, and sets the depth range.
    void Frame(std::span<const Base::Vector3> points, float share);

    /// From the world to GL's clip space.
    Base::Matrix4 ViewProjection() const;

    /// X and Y from 0 to 1, starting at the lower left. Z is the depth in metres, negative behind the camera.
    Base::Vector3 WorldToViewport(Base::Vector3 point) const;

    /// The direction through a viewport point, of such a length that it gains one metre of depth.
    Base::Vector3 RayThrough(Base::Vector2 viewportPoint) const;

    /// Half the picture's width and height at a depth of one metre.
    Base::Vector2 HalfExtent() const;
};

/// `Viewpoint::WorldToViewport` with its terms worked out once, for taking many points through one view.
class ViewportMapping {
public:
    explicit ViewportMapping(const Viewpoint& view);

    Base::Vector3 operator()(Base::Vector3 point) const {
        const Base::Vector3 offset = point - _position;
        const float depth = Dot(_forward, offset);
        if (depth == 0) return {0.5f, 0.5f, 0};
        return {0.5f + Dot(_right, offset) / (_width * depth), 0.5f + Dot(_up, offset) / (_height * depth), depth};
    }

private:
    Base::Vector3 _position;
    /// The camera's axes in the world.
    Base::Vector3 _right, _up, _forward;
    /// The picture's width and height at a depth of one metre.
    float _width, _height;
};

}  // namespace Engine
