/*
 * Finds world objects, flies the camera to them and back, shakes it, and covers the screen while a
 * callback runs. A focus by id goes through the search and then the object overload, which picks a
 * point, cancels the focus before it and starts the flight. Focus and displacement both send true
 * to the lock listeners when they begin and false when they end. The cameras are looked up by key
 * on each call, and without them nothing moves.
 */
#include "presentation/render/SharedRenderService.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/params/IParamsService.h"
#include "framework/utilities/AsyncExtensions.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "presentation/render/DirectorRig.h"
#include "presentation/render/FocusPoints.h"
#include "presentation/render/RenderObjectLookup.h"
#include "world/IWorldService.h"

namespace Borea {

using DirectorRig::CharacterKey;
using DirectorRig::FocusObjectKey;

void SharedRenderService::Describe(Fields& field) {
    field("arrow", _arrowObject);
    field("fade", _fadeGroup);
}

void SharedRenderService::Awake() {
    BecomeInstance(*this);
    _arrowObject->SetActive(false);
    _fadeGroup->Owner().SetActive(false);
}

Task<Ref<IRenderObject>> SharedRenderService::FindAsync(std::string id, ObjectType type) {
    co_return FirstOrDefault(co_await FindAsync(id, type, 1));
}

Task<RenderObjects> SharedRenderService::FindAsync(std::string id, ObjectType type, int count) {
    // The lookup lives in this coroutine's frame, and awaiting its task here rather than returning
    // it keeps the lookup alive until the search is done.
    const RenderObjectLookup lookup{_renderContext, _worldService->LatestInflateUnsafe(),
                                    _context->Params().Current<ParamsWrapper>(), [this] { _onSignSubject.OnNext(); }};
    co_return co_await lookup.FindAsync(id, type, count);
}

Task<> SharedRenderService::FocusAsync(std::string id, ObjectType type, bool hasRenderArrow) {
    co_await FocusAsync(co_await FindAsync(id, type), hasRenderArrow);
}

Task<> SharedRenderService::FocusAsync(Ref<IRenderObject> focusObject, bool hasRenderArrow) {
    if (!focusObject || !focusObject->Parent()) co_return WarnNotFound(focusObject);
    if (!DirectorRig::FindCamera(CharacterKey) || !DirectorRig::FindCamera(FocusObjectKey)) co_return;

    const WorldStore store = _worldService->LatestInflateUnsafe();
    const auto point =
        FocusPoints::GetFocusObjectPoint(*focusObject, *_renderContext, store ? store->State() : nullptr);
    // Releases the point on every way out, whether by the early return below, the normal end or an
    // exception.
    const Finally releasePoint([&point] { FocusPoints::Release(point); });

    // The focus before this one closes inside the call, and whoever awaited it may have started a still newer one.
    const CancellationToken token = _source.Restart();
    // Without this check an outdated focus would show its arrow and take the lock over the newer
    // one.
    if (token.IsCancellationRequested()) co_return;

    if (hasRenderArrow) ShowArrow(point);
    _onLockSubject.OnNext(true);
    // Settling turns a cancelled flight into a result instead of an exception, so the arrow is
    // still hidden and the lock still released.
    co_await FlyThereAndBackAsync(point, token).Settled();
    HideArrow();
    _onLockSubject.OnNext(false);
}

Task<> SharedRenderService::FlyThereAndBackAsync(Ref<SceneObject> point, CancellationToken token) {
    const Ref<VirtualCamera> character = DirectorRig::FindCamera(CharacterKey);
    const Ref<VirtualCamera> focus = DirectorRig::FindCamera(FocusObjectKey);
    // The target is set before the flight starts, and the token can stop either flight or the rest
    // between them.
    focus->SetFollow(point);
    focus->SetLookAt(point);

    _audioService->PlayTrack(AudioTrackType::CameraLookOnTarget);
    co_await DirectorRig::AnimateAsync(focus, token);
    co_await Delay(RestSeconds(), token);
    _audioService->PlayTrack(AudioTrackType::CameraLookOnPlayer);
    co_await DirectorRig::AnimateAsync(character, token);
}

void SharedRenderService::WarnNotFound(const Ref<IRenderObject>& focusObject) const {
    const std::string id = focusObject ? focusObject->Id() : "";
    const std::string type = focusObject ? NameOf(focusObject->ObjectType()) : "";
    _context->Logger().Warning(Format("[Focus]: Can't find object with id: {0} for focus type {1}.", id, type));
}

// Either level of the configuration may be null, and then the rest lasts 0.75 seconds.
float SharedRenderService::RestSeconds() const {
    const Shared<ValuesWrapper> values = _context->Params().Current<ParamsWrapper>()->Values;
    return values && values->Default ? values->Default->CameraFocusDelaySeconds : DelayDefault;
}

void SharedRenderService::ShowArrow(const Ref<SceneObject>& point) {
    // The empty first value puts the arrow on the point before it is activated, so it does not
    // flash at its old place. After that it follows in late update, and stays put once the point
    // is gone.
    _arrowFollow = Every(Phase::LateUpdate).StartWith({}).Subscribe(this, [this, point] {
        if (point) _arrowObject->SetPosition(point->Position());
    });
    _arrowObject->SetActive(true);
}

void SharedRenderService::HideArrow() {
    _arrowFollow.Dispose();
    // A focus can end while the scene is being torn down, when the arrow may no longer exist.
    if (_arrowObject) _arrowObject->SetActive(false);
}

Task<> SharedRenderService::ShakeAsync(float force, float duration) {
    const Ref<VirtualCamera> camera = DirectorRig::FindCamera(CharacterKey);
    // The strength falls in a straight line: with force 2 and duration 0.5, it is 1.5 after 0.125
    // seconds and 0 at the end. A zero duration skips the loop, so nothing is divided by it. The
    // camera is tested again each frame, as it may vanish during the wait.
    for (float time = 0; camera && time < duration;) {
        time += GameTime().Delta;
        camera->SetAmplitudeGain(force * (1 - Clamp01(time / duration)));
        co_await NextFrame();
    }
    if (camera) camera->SetAmplitudeGain(0);
}

Task<> SharedRenderService::DisplacementAsync(std::function<void()> callback) {
    const Ref<VirtualCamera> camera = DirectorRig::FindCamera(CharacterKey);
    // Without the character's camera the callback is not called either.
    if (!camera) co_return;

    _onLockSubject.OnNext(true);
    _fadeGroup->SetAlpha(0);
    _fadeGroup->Owner().SetActive(true);
    // Set up before the first wait, so the cover and the lock go away even if a fade or the
    // callback throws.
    const Finally uncover([this] {
        _fadeGroup->Owner().SetActive(false);
        _onLockSubject.OnNext(false);
    });

    co_await FadeAsync(1);
    if (camera) camera->InvalidatePreviousState();
    // Runs only when the screen is fully covered, so what it changes is not seen until the second
    // fade.
    if (callback) callback();
    co_await FadeAsync(0);
}

// Starts from the present alpha. The setter holds its own reference to the group and does not need
// the service.
Task<> SharedRenderService::FadeAsync(float alpha) {
    const auto setAlpha = [group = _fadeGroup](float value) { group->SetAlpha(value); };
    return AsTask(Tweens::Value(_fadeGroup, _fadeGroup->Alpha(), alpha, FadeDuration, setAlpha));
}

}  // namespace Borea
