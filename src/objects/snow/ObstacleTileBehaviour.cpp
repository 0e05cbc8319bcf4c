#include "objects/snow/ObstacleTileBehaviour.h"

#include "engine/render/MeshRenderer.h"

namespace Borea {
namespace {

using SnowGrid::Cells;

/// Pressing fades out towards this squared distance from a collider.
constexpr float FalloffDistance = 0.75f;
/// Snow lower than this is not worth shovelling.
constexpr float MinVertexDetected = -0.35f;
/// The cosine of the steepest slope, 35 degrees, of snow that casts no shadow. Under a sun higher than that, as Home's
/// is, such snow could only shade itself, and it does so already on the faces turned from the light.
constexpr float ShadowlessSlopeCosine = 0.819f;

/// Whether no face of the surface is steeper than that.
bool IsNearlyFlat(const SnowSurface& surface) {
    for (size_t i = 0; i + 2 < surface.Triangles.size(); i += 3) {
        const auto corner = [&](size_t n) { return surface.Positions[static_cast<size_t>(surface.Triangles[i + n])]; };
        const Vector3 normal = Cross(corner(1) - corner(0), corner(2) - corner(0));
        const float length = normal.Magnitude();
        if (length > 0 && std::abs(normal.Y) < ShadowlessSlopeCosine * length) return false;
    }
    return true;
}

}  // namespace

void ObstacleTileBehaviour::Lay(std::vector<float> heights, float depth) {
    _heights = _untouched = std::move(heights);
    _depth = depth;
    _renderer = Owner().AddComponent<MeshRenderer>();
}

void ObstacleTileBehaviour::Join(const std::function<Ref<ObstacleTileBehaviour>(int, int)>& tileAt) {
    for (int i = 0; i < std::ssize(_neighbours); ++i) _neighbours[i] = tileAt(i % 3 - 1, i / 3 - 1);
}

const Shared<ObstacleIndex>& ObstacleTileBehaviour::Index() {
    if (!_index) _index = Share(ObstacleIndex{.Id = Id(), .Points = _heights});
    return _index;
}

Bounds ObstacleTileBehaviour::Bounds() const {
    return Base::Bounds{Vector3::Zero, {SnowGrid::TileSize, _depth, SnowGrid::TileSize}}.Transformed(
        Owner().LocalToWorld());
}

void ObstacleTileBehaviour::SetPoints(const List<float>& points) {
    std::copy_n(points.begin(), std::min(points.size(), _heights.size()), _heights.begin());
    OnChanged();
}

void ObstacleTileBehaviour::Refill() {
    _heights = _untouched;
    OnChanged();
}

template <class Visit>
void ObstacleTileBehaviour::ForEachPressable(const CollisionShape& shape, Visit visit) const {
    const Base::Bounds around = ShapeMath::BoundsOf(shape);
    const auto reach =
        Base::Bounds::Around(around.Center(), around.Size() + Vector3::One * 2 * std::sqrt(FalloffDistance));
    if (!reach.Intersects(Bounds())) return;

    const Matrix4& toWorld = Owner().LocalToWorld();
    for (int vertex = 0; vertex < SnowGrid::VertexCount; ++vertex) {
        const Vector2 place = SnowGrid::PlaceOf(vertex % SnowGrid::Side, vertex / SnowGrid::Side);
        const Vector3 position = toWorld.TransformPoint({place.X, (1 + _heights[vertex]) * _depth, place.Y});
        if (!reach.Contains(position)) continue;

        const float pressed =
            (ShapeMath::ClosestPoint(shape, position) - position).SqrMagnitude() / FalloffDistance - 1;
        if (pressed < 0 && pressed < _heights[vertex]) visit(vertex, position, pressed);
    }
}

bool ObstacleTileBehaviour::Press(const CollisionShape& shape, float fraction) {
    bool moved = false;
    ForEachPressable(shape, [&](int vertex, Vector3, float pressed) {
        const float lowered = Lerp(_heights[vertex], pressed, fraction);
        if (lowered >= _heights[vertex]) return;
        _heights[vertex] = lowered;
        moved = true;
    });
    if (moved) OnChanged();
    return moved;
}

void ObstacleTileBehaviour::CollectSnow(const CollisionShape& shape, std::vector<Vector3>& positions) const {
    ForEachPressable(shape, [&](int vertex, Vector3 position, float) {
        if (_heights[vertex] >= MinVertexDetected) positions.push_back(position);
    });
}

void ObstacleTileBehaviour::Redraw() {
    if (!std::exchange(_isStale, false)) return;

    SnowPatch pressed;
    for (int row = -SnowPatch::Margin; row <= Cells + SnowPatch::Margin; ++row) {
        for (int column = -SnowPatch::Margin; column <= Cells + SnowPatch::Margin; ++column) {
            pressed(column, row) = -HeightAt(column, row);
        }
    }

    if (!_grain) _grain.emplace(Owner().LocalPosition().XZ(), _depth);
    const SnowSurface surface{pressed, *_grain};
    if (_triangles != surface.Triangles) {
        _triangles = surface.Triangles;
        _renderer->SetMesh(surface.Positions, _triangles, Color::White);
    }
    _renderer->SetVertices(surface.Positions, surface.Normals);
    _renderer->SetVertexColors(surface.Colors);
    _renderer->SetCastsShadow(!IsNearlyFlat(surface));
    ShowLumps(surface.Lumps);
}

// The lumps are its children, and spare ones are switched off.
void ObstacleTileBehaviour::ShowLumps(const std::vector<SnowSurface::Lump>& lumps) {
    const int count = static_cast<int>(lumps.size());
    while (Owner().ChildCount() < count) {
        SceneObject::Create("Lump", Owner())->AddComponent<MeshRenderer>()->SetModel("SnowLump");
    }
    for (int i = 0; i < Owner().ChildCount(); ++i) Owner().Child(i).SetActive(i < count);
    for (int i = 0; i < count; ++i) {
        const auto& [position, scale] = lumps[i];
        // Turned by its place, so that it looks the same whichever child shows it.
        const Quaternion turn = Quaternion::Euler({0, position.X * 731 + position.Z * 419, 0});
        Owner().Child(i).SetLocalPose(position, turn, Vector3::One * scale);
    }
}

void ObstacleTileBehaviour::OnChanged() {
    _index = nullptr;
    for (const auto& tile : _neighbours) {
        if (tile) tile->_isStale = true;
    }
}

// A vertex on an edge is in two tiles. Both draw it as the eastern or northern one has it, so no seam can open.
float ObstacleTileBehaviour::HeightAt(int column, int row) const {
    const int east = (column + Cells) / Cells;
    const int north = (row + Cells) / Cells;
    const ObstacleTileBehaviour* tile = _neighbours[north * 3 + east].Get();
    return tile ? tile->_heights[(row + Cells) % Cells * SnowGrid::Side + (column + Cells) % Cells] : -1;
}

}  // namespace Borea
