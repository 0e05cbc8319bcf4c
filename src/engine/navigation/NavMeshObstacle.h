#pragma once

#include <optional>

#include "base/Enum.h"
#include "engine/navigation/mesh/Footprint.h"
#include "engine/scene/Component.h"

namespace Engine {

BOREA_ENUM(NavMeshObstacleShape, Box, Capsule);

/// When an obstacle cuts into the mesh.
struct CarvingSettings {
    bool Enabled = true;
    /// A shorter move leaves the hole where it is.
    float MoveThreshold = 0.1f;
    /// Whether a moving obstacle leaves no hole until it has stood still for `TimeToStationary` seconds.
    bool OnlyStationary = true;
    float TimeToStationary = 0.5f;

    void Describe(Fields& fields);
};

/// Cuts a hole in the navigation mesh while it is enabled. Any change holds from the start of the next frame.
class NavMeshObstacle final : public Component {
public:
    void Describe(Fields& fields) override;

    NavMeshObstacleShape Shape() const { return _shape; }
    void SetShape(NavMeshObstacleShape shape) { Change(_shape, shape); }
    const CarvingSettings& Carving() const { return _carving; }
    void SetCarving(const CarvingSettings& carving) { Change(_carving, carving); }

    // In its object's own space. The size is the box's; the radius and height are the upright capsule's.
    void SetCenter(Vector3 center) { Change(_center, center); }
    void SetSize(Vector3 size) { Change(_size, size); }
    void SetRadius(float radius) { Change(_radius, radius); }
    void SetHeight(float height) { Change(_height, height); }

private:
    friend class NavigationWorld;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnPoseChanged() override;

    template <class T>
    void Change(T& member, const T& value) {
        member = value;
        StartAfresh();
    }

    void StartAfresh();
    std::optional<Footprint> CurrentFootprint() const;
    /// Takes note of any move, and gives the hole that it cuts now.
    std::optional<Footprint> Settle();

    NavMeshObstacleShape _shape = NavMeshObstacleShape::Box;
    Vector3 _center;
    Vector3 _size = Vector3::One;
    float _radius = 0.5f;
    float _height = 2;
    CarvingSettings _carving;

    int _number = 0;
    /// Where it was when it last counted as moved.
    std::optional<Footprint> _footprint;
    bool _isPoseStale = true;
    /// The game time from which it counts as standing still.
    double _stationaryFrom = 0;
};

}  // namespace Engine
