/*
 * Swims a fish round a closed loop of waypoints until it is caught, and sends it back to the loop
 * after its release. Move sets up one leg; Update carries it out and calls Move for the next.
 * Catch and Release first end the leg through Stop and then move the fish by other means, so a leg
 * and _sequence do not pull at it together.
 */
#include "activities/fishing/FishBehaviour.h"

#include "base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Borea {

void FishBehaviour::Describe(Fields& field) {
    field("margin", _margin);
    field("collider", _collider);
}

void FishBehaviour::OnDestroy() {
    _sequence.Kill();
}

void FishBehaviour::Update() {
    if (!_leg) return;
    Leg& leg = *_leg;
    leg.Elapsed += Engine::GameTime().Delta;
    // A duration of 0 counts as finished, which avoids dividing by it. 0.5 s into a 2 s leg gives
    // 0.25, eased to 2 * 0.25 * 0.25 = 0.125 of the way.
    const auto progress = [&](float duration) { return duration > 0 ? std::min(leg.Elapsed / duration, 1.f) : 1.f; };
    const float moved = progress(leg.MoveDuration);
    Owner().SetPosition(Lerp(leg.From, leg.To, Engine::Eased(Engine::Ease::InOutQuad, moved)));
    if (leg.IsTurning) {
        const float turned = progress(leg.TurnDuration);
        Owner().SetRotation(Slerp(leg.FacingFrom, leg.FacingTo, Engine::Eased(Engine::Ease::InOutQuad, turned)));
        leg.IsTurning = turned < 1;
    }
    if (moved < 1) return;
    // Cleared before Move, so that Stop finds nothing to end and the new turn starts from the
    // present facing.
    _leg.reset();
    _index = (_index + 1) % static_cast<int>(_waypoints.size());
    Move();
}

void FishBehaviour::Initialize(Vector3 spawnPoint, std::vector<Vector3> waypoints) {
    _spawnPoint = spawnPoint;
    _waypoints = std::move(waypoints);
    _speed = SharedRandom::Range(MovementSpeedMin, MovementSpeedMax);
    Move();
}

// Waypoints are offsets from the spawn point. The list must not be empty, which each caller
// checks.
Vector3 FishBehaviour::Target() const {
    return _spawnPoint + _waypoints[static_cast<std::size_t>(_index)];
}

void FishBehaviour::Stop() {
    if (!_sequence.IsActive() && !_leg) return;
    _sequence.Kill();
    _leg.reset();
    if (!_caught && _waypoints.size() > 0) {
        const Vector3 towards = Target() - Owner().Position();
        if (towards.SqrMagnitude() > 1e-6f) Owner().LookAt(Target());
    }
}

void FishBehaviour::Move() {
    if (_waypoints.empty()) return;
    const Vector3 target = Target();
    const float distance = (target - Owner().Position()).Magnitude();
    Stop();
    const Vector3 from = Owner().Position();
    const Vector3 direction = (target - from).Normalized();
    // The turn's time grows with the length of the leg, not with the angle.
    _leg = Leg{.From = from,
               .To = target,
               .FacingFrom = Owner().Rotation(),
               .FacingTo = direction == Vector3::Zero ? Owner().Rotation() : Quaternion::LookRotation(direction),
               .MoveDuration = distance / _speed,
               .TurnDuration = distance / RotationSpeed,
               .IsTurning = direction != Vector3::Zero};
}

void FishBehaviour::Catch(const Ref<SceneObject>& parent, Vector3 localPosition, bool isCatch) {
    Owner().SetParent(parent);
    Stop();
    _caught = true;
    if (_collider) _collider->SetEnabled(false);
    if (isCatch) {
        _sequence = Engine::Tweens::LocalMove(&Owner(), localPosition, 0.25f);
        return;
    }
    Owner().SetLocalPosition(localPosition);
    Owner().LookAt(localPosition);
}

void FishBehaviour::Release(const Ref<SceneObject>& target) {
    Owner().SetParent({});
    Owner().SetLocalScale(Vector3::One);
    // Runs while _caught is still set, so Stop ends the catch tween without turning the fish to
    // its waypoint.
    Stop();
    _caught = false;
    _sequence = Engine::Tweens::NewSequence(&Owner())
                    .Append(Engine::Tweens::Jump(&Owner(), target->Position(), 1, 1, ReleaseDuration))
                    .Join(Engine::Tweens::Scale(&Owner(), 0.f, ReleaseDuration).SetEase(Engine::Ease::InQuint))
                    .OnComplete([this] {
                        // Emptied so that Stop, called by Move below, does not kill the sequence
                        // whose callback is running.
                        _sequence = {};
                        if (_waypoints.empty()) return;
                        Owner().SetPosition(Target());
                        Engine::Tweens::Scale(&Owner(), 1.f, ReleaseDuration).OnComplete([this] {
                            // The collider waits until the fish has grown back, so the net cannot
                            // take it earlier, although it already swims.
                            if (_collider && !_caught) _collider->SetEnabled(true);
                        });
                        Move();
                    });
}

}  // namespace Borea
