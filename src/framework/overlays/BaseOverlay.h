#pragma once

#include "engine/tween/Tween.h"
#include "framework/audio/AudioTrackType.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "framework/overlays/IOverlay.h"

namespace Tarnis {

class IMultiChannelAudioService;

/// The part of every overlay that does not depend on its arguments: the show sound, the pop and closing.
class OverlayBehaviour : public InjectContextBehaviour, public IManagedOverlay {
public:
    static constexpr float ScaleOffset = 1.1f;
    static constexpr float RenderDuration = 0.075f;

    void Describe(Fields& field) override;

    /// Whoever subscribes after it has closed hears of that at once.
    Observable<> CloseListener() const final;
    /// Closes it through its manager, without waiting unless `AnimateClose` does. A second call does nothing.
    Task<> CloseAsync() final;
    OverlayType Type() const override { return OverlayType::Default; }
    void Dispose() override;

    Ref<SceneObject> RootObject() const final { return Owner(); }
    Subject<>& CloseSubject() final { return _closeSubject; }
    void LinkParentService(Ref<IUiService> service) final { _parentServiceRef = service; }
    /// Starts the pop and does not wait for it.
    Task<> AnimateRender() final;
    Task<> AnimateClose() override { return {}; }

protected:
    Service<IMultiChannelAudioService> _audioService;

private:
    void KillTweens();

    /// The part that pops.
    Ref<SceneObject> _content;
    AudioTrackType _showAudioType = AudioTrackType::UpgradePopupShow;
    Ref<IUiService> _parentServiceRef;
    Tween _mainTween;
    Tween _additionalTween;
    Subject<> _closeSubject;
    bool _disposed = false;
};

/// The base of every screen. A subclass implements `RenderAsync(T)` and has the template "Overlays/<class name>".
template <class T = Unit>
class BaseOverlay : public OverlayBehaviour, public IOverlay<T> {};

}  // namespace Tarnis
