/*
 * Moves the train between its stops with journeys that run one after another. A request builds a
 * paused tween and appends it to the queue, and the head of the queue is the one that plays. Start
 * and end of a journey switch the wheels and the moving flags and notify the listeners; the end
 * also removes the head and starts the next. Smoke goes on when a journey is queued and is stopped
 * and restarted between journeys.
 */
#include "buildings/train/TrainAnimationBehaviour.h"

#include "engine/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "model/world/World.h"

namespace Borea {

void TrainAnimationBehaviour::Describe(Fields& field) {
    field("trainRoot", _trainRoot);
    field("beginMoveRoot", _beginMoveRoot);
    field("endMoveRoot", _endMoveRoot);
    field("arriveRoot", _arriveRoot);
    field("moveFromStationAnimation", _moveFromStationAnimation);
    field("moveToStationAnimation", _moveToStationAnimation);
    field("moveParticleSystems", _moveParticleSystems);
    field("wheels", _wheels);
    field.Inject("_audioService", _audioService);
}

void TrainAnimationBehaviour::OnInitialized() {
    const Shared<Train> train = State()->Train;
    // Without a train record the train counts as being at the station.
    const bool isAway = train && train->TrainRide;
    _trainRoot->SetPosition((isAway ? _endMoveRoot : _arriveRoot)->Position());
    SetSmoke(false);
}

void TrainAnimationBehaviour::OnDestroy() {
    _tweens.clear();
    // The tweens are tied to this object, so killing by it keeps their callbacks from reaching a
    // destroyed component.
    Tweens::Kill(this);
}

void TrainAnimationBehaviour::MoveFromStation(std::function<void()> callback) {
    Queue(_moveFromStationAnimation, _arriveRoot->Position(), _endMoveRoot->Position(), true, std::move(callback));
}

void TrainAnimationBehaviour::MoveToStation(std::function<void()> callback) {
    // The train comes back from the begin point, not from the end point where it left, so it jumps
    // there when the return starts.
    Queue(_moveToStationAnimation, _beginMoveRoot->Position(), _arriveRoot->Position(), false, std::move(callback));
}

void TrainAnimationBehaviour::Queue(const VectorAnimation& animation, Vector3 from, Vector3 to, bool isLeaving,
                                    std::function<void()> callback) {
    SetSmoke(true);
    // A separate animation is filled from the configured one, so the begin and end values are not
    // written into the field.
    VectorAnimation journey;
    journey.SetupData(animation);
    journey.SetupBeginValue(from);
    journey.SetupEndValue(to);

    const Ref<SceneObject> train = _trainRoot;
    const Tween tween = journey
                            .Play([train](Vector3 position) { train->SetPosition(position); }, this,
                                  [this, isLeaving, callback] { OnMoveCompleted(isLeaving, callback); })
                            .OnPlay([this, isLeaving] { OnMoveStarted(isLeaving); })
                            .Pause();
    _tweens.push_back(tween);
    // This plays the head, which is the new journey only if the queue was empty. A departure
    // queued during a return waits until the return is over.
    PlayHead();
}

void TrainAnimationBehaviour::OnMoveStarted(bool isLeaving) {
    (isLeaving ? _isMovingFromStation : _isMovingToStation) = true;
    for (const auto& wheels : _wheels) wheels->SetBool("Moving", true);
    _audioService->PlayTrack(isLeaving ? AudioTrackType::TrainLeaving : AudioTrackType::TrainBack, Owner());
    _moveListener.OnNext();
}

void TrainAnimationBehaviour::OnMoveCompleted(bool isLeaving, const std::function<void()>& callback) {
    (isLeaving ? _isMovingFromStation : _isMovingToStation) = false;
    for (const auto& wheels : _wheels) wheels->SetBool("Moving", false);
    _moveListener.OnNext();
    SetSmoke(false);
    // The finished tween is still at the head here, so a journey queued by the callback lands
    // behind it and is started below.
    if (callback) callback();
    // The queue is tested again because the callback ran in between, and popping an empty queue is
    // undefined.
    if (!_tweens.empty()) _tweens.pop_front();
    if (!_tweens.empty()) {
        SetSmoke(true);
        PlayHead();
    }
}

void TrainAnimationBehaviour::PlayHead() {
    if (!_tweens.empty()) _tweens.front().Play();
}

void TrainAnimationBehaviour::SetSmoke(bool isOn) {
    for (const auto& smoke : _moveParticleSystems) isOn ? smoke->Play() : smoke->Stop();
}

}  // namespace Borea
