/*
 * Lays a separate shell of snow over a solid. It picks the faces that look up enough, finds the
 * border around them, lifts their points and closes the gap at the border with two sloping bands.
 * Everything is tied together by the solid's point indices, so the solid must not change
 * meanwhile.
 */
#include "engine/render/recipes/SnowCap.h"

#include <set>

#include "engine/render/recipes/Noise.h"

namespace Engine {
namespace {

using namespace Base;
using Edge = std::pair<int, int>;

/// Snow slides off faces that are steeper than about 52 degrees.
constexpr float LeastUpwardness = 0.62f;

std::vector<const Solid::Face*> UpwardFaces(const Solid& solid) {
    std::vector<const Solid::Face*> faces;
    for (const Solid::Face& face : solid.Faces) {
        const Vector3 area = solid.AreaVector(face);
        // Comparing with the scaled length avoids a division and also leaves out faces without
        // area.
        if (area.Y > area.Magnitude() * LeastUpwardness) faces.push_back(&face);
    }
    return faces;
}

/// The edges that only one of the faces has.
std::set<Edge> Outline(const std::vector<const Solid::Face*>& faces) {
    std::set<Edge> edges;
    for (const Solid::Face* face : faces) {
        for (size_t i = 0; i < face->Corners.size(); ++i) {
            const int from = face->Corners[i];
            const int to = face->Corners[(i + 1) % face->Corners.size()];
            // Neighbouring faces run along their shared edge in opposite directions. If one adds
            // (3, 7), the other looks for it with (7, 3) and removes it. What remains keeps its
            // direction, which the bands of the cap rely on.
            if (edges.erase({to, from}) == 0) edges.emplace(from, to);
        }
    }
    return edges;
}

}  // namespace

Solid SnowCapOf(const Solid& solid, float thickness, Color color, Dice& dice) {
    const std::vector<const Solid::Face*> faces = UpwardFaces(solid);
    const std::set<Edge> outline = Outline(faces);

    std::vector<Vector3> outward(solid.Points.size());
    for (const auto& [from, to] : outline) {
        // Points away from the snowy face, level with the ground. Points inside the border collect
        // no such direction.
        const Vector3 away = Cross(solid.Points[to] - solid.Points[from], Vector3::Up).Normalized();
        outward[from] += away;
        outward[to] += away;
    }
    std::vector<Vector3> rim;
    std::vector<Vector3> top;
    // Goes through all points, including those without snow, so that `rim` and `top` share the
    // solid's indices.
    for (size_t i = 0; i < solid.Points.size(); ++i) {
        const float depth = thickness * dice.Between(0.8f, 1.2f);
        const Vector3 away = outward[i].Normalized();
        // The rim bulges out and the top is drawn in. At a depth of 0.1 the rim lies 0.03 outwards
        // and 0.045 up, the top 0.03 inwards and 0.1 up.
        rim.push_back(solid.Points[i] + (away * 0.3f + Vector3::Up * 0.45f) * depth);
        top.push_back(solid.Points[i] + (Vector3::Up - away * 0.3f) * depth);
    }

    Solid cap;
    for (const Solid::Face* face : faces) {
        Solid::Ring corners;
        for (const int corner : face->Corners) corners.push_back(top[corner]);
        cap.AddFace(corners, color);
    }
    // No faces are added underneath, where the cap meets the solid.
    for (const auto& [from, to] : outline) {
        cap.AddFace(std::array{solid.Points[from], solid.Points[to], rim[to], rim[from]}, color);
        cap.AddFace(std::array{rim[from], rim[to], top[to], top[from]}, color);
    }
    return cap;
}

}  // namespace Engine
