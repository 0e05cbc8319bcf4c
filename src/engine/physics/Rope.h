#pragma once

#include <vector>

#include "engine/physics/dynamics/BodyTie.h"
#include "engine/physics/dynamics/RopeStrand.h"
#include "engine/scene/Component.h"

namespace Engine {

class LineRenderer;

/// Where an end of a rope is tied.
struct RopeConnection {
    Ref<SceneObject> Object;
    /// In that object's own space. It may be moved at any time.
    Vector3 Anchor;

    void Describe(Fields& fields);
    Vector3 Position() const { return Object->TransformPoint(Anchor); }
};

/// A rope between two objects. It swings, and when taut pulls the dynamic bodies that they belong to.
class Rope final : public Component, private BodyTie {
public:
    void Describe(Fields& fields) override;

    RopeConnection& StartConnection() { return _start; }
    RopeConnection& EndConnection() { return _end; }

    /// The curve, in its object's own space, that the rope is laid along and is as long as.
    const std::vector<Vector3>& SpawnPoints() const { return _spawnPoints; }
    void SetSpawnPoint(int index, Vector3 point);
    /// Lays it along its spawn curve again, at rest.
    void Reset();

    /// Its shape in the world, from start to end.
    const std::vector<Vector3>& Points() const { return _strand.Points(); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;
    std::unique_ptr<BodyLink> Link(Simulation& simulation) override;

    bool IsTied() const { return _start.Object && _end.Object; }
    std::vector<Vector3> SpawnCurve() const;

    RopeConnection _start, _end;
    std::vector<Vector3> _spawnPoints{Vector3::Zero, Vector3::Forward};
    int _segments = 12;
    /// The share of gravity that the slack feels: 0 floats.
    float _sag = 1;
    Ref<LineRenderer> _line;
    RopeStrand _strand;
};

}  // namespace Engine
