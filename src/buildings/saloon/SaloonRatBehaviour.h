#pragma once

#include "engine/tween/Tween.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class Animator;
class Collider;
class ParticleSystem;
}  // namespace Engine

namespace Borea {

/// One rat of the saloon's cellar: it scurries to a few nearby spots, sniffs a while, and goes again.
class SaloonRatBehaviour final : public InjectContextBehaviour {
public:
    /// A run has from the first to one less than the second of waypoints.
    static constexpr int WaypointsMin = 1;
    static constexpr int WaypointsMax = 5;
    /// Seconds of the pause after a run.
    static constexpr float DelayMin = 1.0f;
    static constexpr float DelayMax = 3.0f;
    /// Metres a second.
    static constexpr float SpeedMultiplier = 1.5f;
    /// Seconds at most that it takes to turn to a waypoint.
    static constexpr float RotateDurationMax = 0.25f;
    static constexpr const char* Run = "Run";

    void Describe(Fields& field) override;

    /// Starts it running within the area.
    void Initialize(Ref<Collider> fullArea);

    /// Hides it with its effect; ends when the effect is over.
    Task<> KillAsync();

    /// The next waypoint: somewhere in its own area, at its height, and never outside the whole area.
    Vector3 NextWaypoint() const;

private:
    void OnDestroy() override;
    void StartRun();

    Ref<Animator> _animator;
    Ref<Collider> _area;
    Ref<SceneObject> _root;
    Ref<ParticleSystem> _destroyFx;

    Sequence _sequence;
    Ref<Collider> _fullArea;
};

}  // namespace Borea
