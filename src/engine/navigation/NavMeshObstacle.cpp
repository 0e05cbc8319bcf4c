/*
 * Decides which hole, if any, an obstacle cuts at the moment. Pose changes only set a flag here
 * and in the `NavigationWorld`, which later calls `Settle` to compare the present footprint with
 * the one last accepted. A change of settings, or enabling, goes through `StartAfresh` and skips
 * the wait for standing still.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include <algorithm>

#include "engine/navigation/NavigationWorld.h"
#include "engine/physics/Placement.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

// A turn can leave the bounds as they were, as a quarter turn of a square box does, so the change
// of heading counts as well, scaled by the size.
float Displacement(const Footprint& from, const Footprint& to) {
    const float turn = Distance(from.Heading, to.Heading) * from.Extents.Magnitude();
    return std::max({Distance(from.Bounds().Min, to.Bounds().Min), Distance(from.Bounds().Max, to.Bounds().Max), turn});
}

}  // namespace

void CarvingSettings::Describe(Fields& fields) {
    fields("enabled", Enabled);
    fields("moveThreshold", MoveThreshold);
    fields("onlyStationary", OnlyStationary);
    fields("timeToStationary", TimeToStationary);
}

void NavMeshObstacle::Describe(Fields& fields) {
    fields("shape", _shape);
    fields("center", _center);
    fields("size", _size);
    fields("radius", _radius);
    fields("height", _height);
    fields("carving", _carving);
}

void NavMeshObstacle::Awake() {
    // Drawn once, so that the obstacle is added and removed under the same number however often it
    // is enabled.
    _number = NavigationWorld::Current().NextObstacleNumber();
}

void NavMeshObstacle::OnEnable() {
    NavigationWorld::Current().Add(_number, *this);
    StartAfresh();
}

void NavMeshObstacle::OnDisable() {
    NavigationWorld::Current().Remove(_number);
}

void NavMeshObstacle::OnPoseChanged() {
    _isPoseStale = true;
    NavigationWorld::Current().MarkObstaclesStale();
}

void NavMeshObstacle::StartAfresh() {
    // Without an earlier footprint, `Settle` accepts the current one whatever the threshold.
    _footprint.reset();
    _stationaryFrom = 0;
    OnPoseChanged();
}

std::optional<Footprint> NavMeshObstacle::CurrentFootprint() const {
    const CollisionShape shape = _shape == NavMeshObstacleShape::Box
                                     ? CollisionShape{Placement::Box(Owner(), _center, _size)}
                                     : Placement::Capsule(Owner(), _center, _radius, _height, /*axis=*/1);
    return ShapeMath::IsCollapsed(shape) ? std::nullopt : std::optional(Footprint::Of(shape));
}

std::optional<Footprint> NavMeshObstacle::Settle() {
    if (!_carving.Enabled) return std::nullopt;
    if (std::exchange(_isPoseStale, false)) {
        const auto current = CurrentFootprint();
        if (!_footprint || !current) {
            _footprint = current;
        } else if (Displacement(*_footprint, *current) > _carving.MoveThreshold) {
            // The accepted footprint changes only here, so slow drift adds up: at a threshold of
            // 0.1, a first move of 0.06 is ignored, and a second makes 0.12 and counts.
            _footprint = current;
            // A move at 10 s with a wait of 0.5 s leaves no hole until 10.5 s, and each further
            // move that counts starts the wait again.
            if (_carving.OnlyStationary) _stationaryFrom = GameTime().Now + _carving.TimeToStationary;
        }
    }
    if (_stationaryFrom == 0 || GameTime().Now >= _stationaryFrom) return _footprint;
    // Asks to be settled again next time, since no pose change will announce that the wait is
    // over.
    NavigationWorld::Current().MarkObstaclesStale();
    return std::nullopt;
}

}  // namespace Engine
