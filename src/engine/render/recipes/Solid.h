#pragma once

#include <map>
#include <span>
#include <vector>

#include "base/Math.h"

namespace Engine {

/// A shape being built: coloured polygons that share their corner points.
class Solid {
public:
    /// Points that go clockwise seen from above, or from the end that the shape grows towards.
    using Ring = std::vector<Base::Vector3>;

    struct Face {
        /// Indices of points, clockwise seen from outside.
        std::vector<int> Corners;
        Base::Color Color;
    };

    std::vector<Base::Vector3> Points;
    std::vector<Face> Faces;

    /// Points at the same place become one, and a face left with fewer than three is dropped.
    void AddFace(std::span<const Base::Vector3> corners, Base::Color color);
    /// Joins two rings of the same size by a band of faces. An open band has no face from the last point to the first.
    void AddBand(const Ring& lower, const Ring& upper, Base::Color color, bool isClosed = true);
    /// Closes the first and the last ring of a shape.
    void AddEnds(const Ring& first, const Ring& last, Base::Color color);

    /// These move the finished shape; faces added afterwards no longer share its points.
    void Transform(const Base::Matrix4& matrix);
    void TurnInsideOut();

    /// The face's normal, as long as its area is large.
    Base::Vector3 AreaVector(const Face& face) const;
    /// Triples of positions in the face's corner list. The face need not be convex.
    std::vector<int> Triangulate(const Face& face) const;
    Base::Bounds Bounds() const;

private:
    int Weld(Base::Vector3 point);

    std::map<std::array<int, 3>, int> _pointAt;
};

}  // namespace Engine
