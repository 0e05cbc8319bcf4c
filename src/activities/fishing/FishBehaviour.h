#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "framework/Framework.h"

namespace Engine {
class Collider;
}  // namespace Engine

namespace Borea {

/// One fish of a shoal: it swims round its own spawn point along the shoal's loop, rides in the boat's net once caught,
/// and jumps onto the pier when released, to come back on its loop.
class FishBehaviour final : public Component {
public:
    static constexpr float RotationSpeed = 2;
    static constexpr float MovementSpeedMin = 0.2f;
    static constexpr float MovementSpeedMax = 0.3f;
    static constexpr float ReleaseDuration = 0.5f;

    void Describe(Fields& field) override;
    void OnDestroy() override;
    void Update() override;

    void Initialize(Vector3 spawnPoint, std::vector<Vector3> waypoints);
    void Move();
    /// Puts it into the net at a point in the net's space, swimming there when it is a catch.
    void Catch(const Ref<SceneObject>& parent, Vector3 localPosition, bool isCatch);
    /// Lets it jump to the target, shrink away and come back at the waypoint it was heading for.
    void Release(const Ref<SceneObject>& target);

    /// How far its body reaches from its centre.
    float Margin() const { return _margin; }
    bool IsCaught() const { return _caught; }

private:
    /// Ends the running motion with the fish facing where it was heading.
    void Stop();
    Vector3 Target() const;

    float _margin = 0.1f;
    Ref<Engine::Collider> _collider;
    Vector3 _spawnPoint;
    std::vector<Vector3> _waypoints;
    int _index = 0;
    float _speed = MovementSpeedMin;
    bool _caught = false;
    /// Catching and releasing; the loop is swum by `Update`, which is cheaper for a whole shoal.
    Engine::Tween _sequence;

    /// The leg of the loop being swum, if any: moving and turning start together, each eased over its own time.
    struct Leg {
        Vector3 From, To;
        Quaternion FacingFrom, FacingTo;
        float Elapsed = 0, MoveDuration = 0, TurnDuration = 0;
        bool IsTurning = false;
    };
    std::optional<Leg> _leg;
};

}  // namespace Borea
