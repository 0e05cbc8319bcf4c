/*
 * Plays a building's appearance and upgrade as staggered drops of pieces, and switches its
 * animators, particles, sound and visible root between steady looks. An appearance holds a busy
 * flag from start to finish, during which requests for a steady look are dropped, and then settles
 * into the look of the given state. Steady looks pass through SetSteadyLook, which picks the base
 * or the frame root and then sets the flags.
 */
#include "buildings/effects/BuildingEffectsBehaviour.h"

#include "buildings/audio/BuildingAudioBehaviour.h"
#include "buildings/effects/BuildingFrameAppearBehaviour.h"
#include "buildings/effects/BuildingFrameBehaviour.h"
#include "engine/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "objects/effects/BuildingItemAppearBehaviour.h"

namespace Borea {

namespace {

// Takes the part by value, because the coroutine may go on after the caller's reference has ended.
template <class Part>
Task<> ShowAfterAsync(Ref<Part> part, float delay) {
    part->Owner().SetActive(false);
    co_await RealDelay(delay, part->DestroyToken());
    part->Owner().SetActive(true);
    co_await part->RenderAsync();
}

// All pieces are started together with growing delays: the third waits 2 × 0.065 = 0.13 seconds.
// It is no coroutine itself, so the list is read before it returns.
template <class Part>
Task<> ShowInTurnAsync(const std::vector<Ref<Part>>& parts) {
    std::vector<Task<>> arrivals;
    float delay = 0;
    for (const Ref<Part>& part : parts) {
        arrivals.push_back(ShowAfterAsync(part, delay));
        delay += BuildingEffectsBehaviour::AppearDelay;
    }
    return WhenAll(std::move(arrivals));
}

void SetPlaying(const std::vector<Ref<ParticleSystem>>& systems, bool isPlaying) {
    for (const auto& system : systems) isPlaying ? system->Play() : system->Stop();
}

}  // namespace

void BuildingEffectsBehaviour::Describe(Fields& field) {
    field.Optional("baseRoot", _baseRoot);
    field.Optional("frameRoot", _frameRoot);
    field.Optional("audio", _audioBehaviour);
    field.Optional("base", _baseBehaviour);
    field("items", _itemBehaviours);
    field("frameLevels", _frameLevels);
    field("animators", _animators);
    field("idleParticles", _idleParticles);
    field("workParticles", _workParticles);
    field.Optional("constructionFx", _constructionFx);
    field.Optional("frameAnimator", _frameAnimator);
}

Task<> BuildingEffectsBehaviour::AppearAsync(ConstructionType constructionType, BuildingState unlockType) {
    _isPlayEffect = true;
    SetState(BuildingEffectState::Appear);
    SetActiveView(WithoutBase(constructionType));
    if (_audioBehaviour) _audioBehaviour->Build();

    const Frame frame = SelectFrame(0);
    co_await WhenAll({ShowInTurnAsync(_itemBehaviours), ShowInTurnAsync(frame)});

    SetActiveView(true);
    if (_baseBehaviour) {
        // Announced before the bounce is awaited, so listeners can act alongside it.
        _onFinalAnimationStartedSubject.OnNext();
        co_await _baseBehaviour->RenderAsync();
    }
    // Must be cleared before Rest, whose request would otherwise be dropped.
    _isPlayEffect = false;
    Rest(unlockType);
}

// The level is an index from 0 into the frames. The base root is left as it is, so the old model
// can stay in view behind the frame.
Task<> BuildingEffectsBehaviour::UpgradeAsync(int level) {
    if (_frameRoot) _frameRoot->SetActive(true);
    if (_audioBehaviour) _audioBehaviour->PlayUpgradeAudio();
    co_await ShowInTurnAsync(SelectFrame(level));
    if (_frameRoot) _frameRoot->SetActive(false);
}

// Broken shares the idle look; states other than these three change nothing.
void BuildingEffectsBehaviour::Rest(BuildingState state) {
    if (state == BuildingState::Idle || state == BuildingState::Broken) Idle();
    if (state == BuildingState::Active) Active();
}

void BuildingEffectsBehaviour::SetSteadyLook(BuildingEffectState state) {
    if (_isPlayEffect) return;
    // The root is switched first, because SetState passes over a frame animator that is inactive
    // in the hierarchy.
    SetActiveView(state != BuildingEffectState::Construct);
    SetState(state);
}

void BuildingEffectsBehaviour::SetActiveView(bool isBase) {
    if (_baseRoot) _baseRoot->SetActive(isBase);
    if (_frameRoot) _frameRoot->SetActive(!isBase);
}

void BuildingEffectsBehaviour::SetState(BuildingEffectState state) {
    const bool isWorking = state == BuildingEffectState::Work;
    const bool isConstructing = state == BuildingEffectState::Construct;

    for (const auto& animator : _animators) {
        if (animator->IsActiveAndEnabled()) animator->SetBool(WorkKey, isWorking);
    }
    // Idle particles belong to Idle alone and work particles to Work, so Active, Appear and
    // Construct stop both.
    SetPlaying(_idleParticles, state == BuildingEffectState::Idle);
    SetPlaying(_workParticles, isWorking);
    if (_constructionFx) _constructionFx->SetActive(isConstructing);
    if (_frameAnimator && _frameAnimator->Owner().ActiveInHierarchy())
        _frameAnimator->SetBool(ConstructKey, isConstructing);
    if (_audioBehaviour) _audioBehaviour->Work(isWorking);
}

BuildingEffectsBehaviour::Frame BuildingEffectsBehaviour::SelectFrame(int level) {
    const auto selected = level >= 0 && level < std::ssize(_frameLevels) ? _frameLevels[level] : nullptr;
    // Compares frames, not indices, since one may fill several levels: with the list A, A, B and
    // level 0, a test by index would show A and then hide it again. A level out of range hides
    // them all.
    for (const auto& frame : _frameLevels) frame->Owner().SetActive(frame == selected);
    return selected ? selected->FrameBehaviours() : Frame{};
}

}  // namespace Borea
