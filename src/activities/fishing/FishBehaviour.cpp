#include "activities/fishing/FishBehaviour.h"

#include "base/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Borea {

void FishBehaviour::Describe(Fields& field) {
    field("margin", _margin);
    field("collider", _collider);
}

void FishBehaviour::OnDestroy() {
    _sequence.Kill();
}

void FishBehaviour::Initialize(Vector3 spawnPoint, std::vector<Vector3> waypoints) {
    _spawnPoint = spawnPoint;
    _waypoints = std::move(waypoints);
    _speed = SharedRandom::Range(MovementSpeedMin, MovementSpeedMax);
    Move();
}

Vector3 FishBehaviour::Target() const {
    return _spawnPoint + _waypoints[static_cast<std::size_t>(_index)];
}

void FishBehaviour::Stop() {
    if (!_sequence.IsActive()) return;
    _sequence.Kill();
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
    // A finished loop leg starts the next from its own completion, so the old one is not killed again.
    _sequence =
        Engine::Tweens::NewSequence(&Owner())
            .Append(Engine::Tweens::Move(&Owner(), target, distance / _speed).SetEase(Engine::Ease::InOutQuad))
            .Join(Engine::Tweens::LookAt(&Owner(), target, distance / RotationSpeed).SetEase(Engine::Ease::InOutQuad))
            .OnComplete([this] {
                _index = (_index + 1) % static_cast<int>(_waypoints.size());
                _sequence = {};
                Move();
            });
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
    Stop();
    _caught = false;
    _sequence = Engine::Tweens::NewSequence(&Owner())
                    .Append(Engine::Tweens::Jump(&Owner(), target->Position(), 1, 1, ReleaseDuration))
                    .Join(Engine::Tweens::Scale(&Owner(), 0.f, ReleaseDuration).SetEase(Engine::Ease::InQuint))
                    .OnComplete([this] {
                        _sequence = {};
                        if (_waypoints.empty()) return;
                        Owner().SetPosition(Target());
                        Engine::Tweens::Scale(&Owner(), 1.f, ReleaseDuration).OnComplete([this] {
                            if (_collider && !_caught) _collider->SetEnabled(true);
                        });
                        Move();
                    });
}

}  // namespace Borea
