#pragma once

#include <deque>
#include <functional>
#include <vector>

#include "framework/utilities/Animations.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class Animator;
class ParticleSystem;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

/// Drives the train out of the station and back, one journey after the other, with smoke, wheels and whistle.
class TrainAnimationBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// Queues a journey; the callback, which may be empty, runs once the train has got there.
    void MoveFromStation(std::function<void()> callback);
    void MoveToStation(std::function<void()> callback);

    /// At the start and at the end of every journey.
    Observable<> MoveListener() const { return _moveListener; }
    bool IsMovingFromStation() const { return _isMovingFromStation; }
    bool IsMovingToStation() const { return _isMovingToStation; }

private:
    void OnInitialized() override;
    void OnDestroy() override;

    void Queue(const VectorAnimation& animation, Vector3 from, Vector3 to, bool isLeaving,
               std::function<void()> callback);
    void OnMoveStarted(bool isLeaving);
    void OnMoveCompleted(bool isLeaving, const std::function<void()>& callback);
    void PlayHead();
    void SetSmoke(bool isOn);

    Ref<SceneObject> _trainRoot;
    Ref<SceneObject> _beginMoveRoot;
    Ref<SceneObject> _endMoveRoot;
    Ref<SceneObject> _arriveRoot;
    VectorAnimation _moveFromStationAnimation;
    VectorAnimation _moveToStationAnimation;
    std::vector<Ref<ParticleSystem>> _moveParticleSystems;
    /// Their "Moving" is on while the train rolls.
    std::vector<Ref<Animator>> _wheels;
    Service<IMultiChannelAudioService> _audioService;

    std::deque<Tween> _tweens;
    Subject<> _moveListener;
    bool _isMovingFromStation = false;
    bool _isMovingToStation = false;
};

}  // namespace Borea
