/*
 * Plays the show sound and a two-step scale tween, and hands closing to the linked manager, which
 * calls back into `Dispose`.
 */
#include "framework/overlays/BaseOverlay.h"

#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/overlays/IUiService.h"

namespace Tarnis {

void OverlayBehaviour::Describe(Fields& field) {
    field.Optional("content", _content);
    field("showAudioType", _showAudioType);
    field.Inject("_audioService", _audioService);
}

Observable<> OverlayBehaviour::CloseListener() const {
    // The subject is disposed by now, so a late subscriber gets one value from a fresh stream that
    // never completes.
    if (_disposed) return Observable<>::Never().StartWith({});
    return _closeSubject;
}

Task<> OverlayBehaviour::CloseAsync() {
    if (!IsAlive()) co_return;
    if (_content) _content->DisableListener().Subscribe(this, &OverlayBehaviour::KillTweens);
    if (_parentServiceRef) co_await _parentServiceRef->CloseAsync(this);
}

void OverlayBehaviour::Dispose() {
    KillTweens();
    _closeSubject.Dispose();
    _disposed = true;
}

Task<> OverlayBehaviour::AnimateRender() {
    if (_audioService) _audioService->PlayTrack(_showAudioType, Owner());
    if (!_content || !_content->ActiveInHierarchy()) return {};

    // A repeated render must first stop the old tweens, or both would drive the same scale.
    KillTweens();
    // Scale goes to 1.1 in 0.075, then back to 1 in another 0.075, so 0.15 in all.
    _mainTween = Tweens::Scale(_content, ScaleOffset, RenderDuration).SetUnscaled().SetLink(this).OnComplete([this] {
        _additionalTween = Tweens::Scale(_content, 1, RenderDuration).SetUnscaled();
    });
    return {};
}

void OverlayBehaviour::KillTweens() {
    std::exchange(_mainTween, {}).Kill();
    std::exchange(_additionalTween, {}).Kill();
}

}  // namespace Tarnis
