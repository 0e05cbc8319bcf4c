#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/Math.h"

namespace Engine {

struct HeightField;
class Mesh;

/// What a recipe builds: meshes, joints and sockets. Shared and immutable.
struct Model {
    /// The most joints and sockets of one model.
    static constexpr size_t MaxJoints = 39;

    /// A model is one piece; a terrain is many, which are culled one by one.
    struct Piece {
        std::shared_ptr<const Engine::Mesh> Mesh;
        bool IsWater = false;
        bool CastsShadow = true;
    };

    /// A named place that carries a part of the mesh. A socket is a joint that carries nothing.
    struct Joint {
        std::string Name;
        /// The index of an earlier joint, or -1 for the model's root.
        int Parent = -1;
        /// The pose at rest, in the model's space.
        Base::Vector3 Position;
        Base::Quaternion Rotation;

        Base::Matrix4 Rest() const { return Base::Matrix4::Compose(Position, Rotation, Base::Vector3::One); }
    };

    std::string Name;
    std::vector<Piece> Pieces;
    std::vector<Joint> Joints;
    /// Whether any joint carries a part of the mesh.
    bool HasMovingParts = false;
    Base::Bounds Bounds;
    /// The shape at full blend weight, for a recipe with a `blend` parameter.
    std::shared_ptr<const Mesh> BlendTarget;
    /// The ground's height, for a terrain.
    std::shared_ptr<const HeightField> Heights;

    /// The joint's index, or -1.
    int FindJoint(std::string_view name) const;
    /// The box around what a joint and those under it carry; its place when that is nothing.
    Base::Bounds BoundsOf(int joint) const;
    size_t TriangleCount() const;
};

}  // namespace Engine
