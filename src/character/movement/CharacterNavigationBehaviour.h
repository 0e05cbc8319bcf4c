#pragma once

#include <set>
#include <string>

#include "engine/navigation/NavMeshPath.h"
#include "objects/hurdles/ICharacterWays.h"
#include "presentation/render/RenderExtensions.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class LineRenderer;
}

namespace Borea {

class IRenderObject;
class IRenderService;
class SinkColliderBehaviour;

/// Measures ways from the character, and draws the one to the bonfire while it leads a settler on the rope, or else,
/// where the template asks for it, the one to what the active quest is about.
class CharacterNavigationBehaviour final : public StoreBehaviour, public ICharacterWays {
public:
    void Describe(Fields& field) override;

    /// The length of the path below; without one, false and the straight distance.
    bool TryGetDistance(Vector3 target, NavMeshPathStatus status, float& distance) const override;
    /// The corners of the way to the mesh's edge nearest to the target. None when it is worse than `status`.
    std::vector<Vector3> GetPathOnNavmesh(Vector3 target, NavMeshPathStatus status) const;
    /// The corners of the way to the mesh within a metre of the target, or none.
    std::vector<Vector3> GetNearestPath(Vector3 target) const;

private:
    /// What the path leads to. A change of it looks for the destination anew.
    struct Guide {
        bool WithPath = false;
        bool HasRoped = false;
        /// What the active quest is about; none while the path leads to the bonfire.
        FocusTarget Quest;

        bool operator==(const Guide&) const = default;
    };

    void OnInitialized() override;
    Task<> OnPathEnabledChanged(Guide guide);
    Task<Ref<IRenderObject>> FindDestinationAsync(FocusTarget quest) const;
    static Task<Ref<IRenderObject>> NoDestinationAsync();
    void RenderPath();

    /// Where the drawn way must not lead: the triggers that show and are not the destination's own, since stepping on
    /// one hands goods to a sink or opens a stand's offer.
    std::vector<Bounds> AvoidedAreas() const;

    Ref<LineRenderer> _pathRenderer;
    /// Whether it also shows the way to the active quest.
    bool _hasQuest = false;
    Service<IRenderService> _renderService;

    bool _hasRoped = false;
    /// Followed while it lives, since a settler that a quest is about walks about.
    Ref<IRenderObject> _destination;
    Vector3 _targetPosition;
    /// Ends the search and the redrawing of the path that was last switched on.
    CancellationSource _guiding;
    /// The trigger boxes of the sinks and stands of the world, looked for again when the path is switched on, when it
    /// finds its destination and when a sink opens or closes.
    std::vector<Ref<SinkColliderBehaviour>> _triggers;
    /// The sinks that the destination found last is about, whose triggers the way may cross.
    std::set<std::string> _ownSinks;
    bool _sinksChanged = false;
};

/// The corners of a way, led round each of the areas that it would cross on the ground, by the shorter side that stays
/// `margin` off the area and on the navigation mesh. An area that either end stands in is crossed as it is.
std::vector<Vector3> GoRound(std::vector<Vector3> corners, const std::vector<Bounds>& areas, float margin);

/// A spline through the points, as `segments` + 1 samples spread over their length.
std::vector<Vector3> SmoothPath(const std::vector<Vector3>& points, int segments);
Vector3 CatmullRom(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

}  // namespace Borea
