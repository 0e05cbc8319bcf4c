#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Fields.h"

namespace Engine {

/// A piece of ground in a node's own x and z: a box, a disc or ring, a polygon, or a strip along a path.
struct ScatterArea {
    void Describe(Fields& field);

    bool Contains(Vector2 point) const;
    /// How far the point is from the outline: positive inside, negative outside.
    float DepthInside(Vector2 point) const;
    Rect Extent() const;

    Vector2 At;
    std::optional<Vector2> Size;
    /// Of the disc; with a path, half the strip's width.
    float Radius = 0;
    float InnerRadius = 0;
    std::vector<Vector2> Polygon;
    std::vector<Vector2> Path;
};

/// Instances strewn over an area. The same seed always gives the same places, in the same order.
struct Scatter {
    /// A node as it was written.
    struct Choice {
        const Json* Node = nullptr;

        friend void ReadField(const FieldValue& value, Choice& out) { out.Node = &value.Raw(); }
    };

    struct Placement {
        int Choice;
        Vector3 Position;
        float Yaw;
        float Scale;
    };

    void Describe(Fields& field);

    /// Throws when the area has no room for that many.
    std::vector<Placement> Place() const;

    int Seed = 0;
    int Count = 0;
    std::vector<Choice> Choices;
    ScatterArea Area;
    std::vector<ScatterArea> Avoid;
    /// The least distance between two instances.
    float Spacing = 0;
    Vector2 Yaw{0, 360};
    Vector2 Scale{1, 1};
};

}  // namespace Engine
