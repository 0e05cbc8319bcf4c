#pragma once

#include "engine/navigation/NavMeshPath.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class LineRenderer;
}

namespace Borea {

class IRenderObject;
class IRenderService;

/// Measures ways from the character, and draws the one to the bonfire while it leads a settler on the rope.
class CharacterNavigationBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// The length of the path below; without one, false and the straight distance.
    bool TryGetDistance(Vector3 target, NavMeshPathStatus status, float& distance) const;
    /// The corners of the way to the mesh's edge nearest to the target. None when it is worse than `status`.
    std::vector<Vector3> GetPathOnNavmesh(Vector3 target, NavMeshPathStatus status) const;
    /// The corners of the way to the mesh within a metre of the target, or none.
    std::vector<Vector3> GetNearestPath(Vector3 target) const;

private:
    void OnInitialized() override;
    Task<> OnPathEnabledChanged(bool withPath);
    Task<Ref<IRenderObject>> FindDestinationAsync() const;
    void RenderPath();

    Ref<LineRenderer> _pathRenderer;
    /// Whether it also shows the way to the active quest.
    bool _hasQuest = false;
    Service<IRenderService> _renderService;

    bool _hasRoped = false;
    Vector3 _targetPosition;
    /// Ends the search and the redrawing of the path that was last switched on.
    CancellationSource _guiding;
};

/// A spline through the points, as `segments` + 1 samples spread over their length.
std::vector<Vector3> SmoothPath(const std::vector<Vector3>& points, int segments);
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

}  // namespace Borea
