#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/physics/geometry/CollisionShape.h"
#include "engine/scene/Component.h"
#include "model/objects/Obstacle.h"
#include "objects/snow/SnowSurface.h"

namespace Engine {
class MeshRenderer;
}

namespace Borea {

using namespace Engine;

/// A square of a snow field, with a mesh of its own. A height runs from 0 for whole snow to -1 for none.
class ObstacleTileBehaviour final : public Component {
public:
    /// Gives it its untouched heights and its renderer. `depth` is that of whole snow, in metres.
    void Lay(std::vector<float> heights, float depth);
    /// Takes the eight tiles around it, each by its steps east and north.
    void Join(const std::function<Ref<ObstacleTileBehaviour>(int, int)>& tileAt);

    const std::string& Id() const { return Owner().Name(); }
    const std::vector<float>& Points() const { return _heights; }
    /// What is saved of it: the same record for as long as it does not change.
    const Shared<ObstacleIndex>& Index();
    Base::Bounds Bounds() const;

    /// Vertices beyond the end of the list keep their heights.
    void SetPoints(const List<float>& points);
    /// Back to untouched snow.
    void Refill();
    /// Takes each vertex near the shape that fraction of the way down to its pressed height. True if any moved.
    bool Press(const CollisionShape& shape, float fraction);
    /// Adds the vertices near the shape that still have snow to shovel.
    void CollectSnow(const CollisionShape& shape, std::vector<Vector3>& positions) const;

    /// Rebuilds the mesh if its heights or a neighbour's have changed.
    void Redraw();

private:
    /// Calls `visit(vertex, world position, pressed height)` for each vertex that the shape would press.
    template <class Visit>
    void ForEachPressable(const CollisionShape& shape, Visit visit) const;
    void OnChanged();
    void ShowLumps(const std::vector<SnowSurface::Lump>& lumps);
    /// Also for the vertices of the margin, which are its neighbours'.
    float HeightAt(int column, int row) const;

    std::vector<float> _untouched;
    std::vector<float> _heights;
    float _depth = 0;
    /// Three rows from the south-west, with itself in the middle.
    std::array<Ref<ObstacleTileBehaviour>, 9> _neighbours;
    Shared<ObstacleIndex> _index;

    Ref<MeshRenderer> _renderer;
    /// Absent until it is first drawn.
    std::optional<SnowGrain> _grain;
    std::vector<int> _triangles;
    bool _isStale = true;
};

}  // namespace Borea
