#pragma once

#include "base/Service.h"
#include "framework/context/IContext.h"
#include "framework/injection/SingleInstance.h"
#include "presentation/render/IRenderService.h"
#include "presentation/render/RenderServiceContext.h"

namespace Engine {
class CanvasGroup;
}  // namespace Engine

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class IWorldService;

/// Looks world objects up and directs the camera rig, with the pointing arrow and the screen fade.
class SharedRenderService final : public Component, public IRenderService, public SingleInstance<SharedRenderService> {
public:
    /// Seconds that the camera rests on a target when the configuration gives none.
    static constexpr float DelayDefault = 0.75f;
    /// Seconds of each half of a displacement.
    static constexpr float FadeDuration = 0.15f;

    void Describe(Fields& field) override;

    void ApplyContext(IContext& context) { _context = context; }
    void ApplyWorld(IWorldService& worldService) { _worldService = worldService; }
    void ApplyAudioService(IMultiChannelAudioService& audioService) { _audioService = audioService; }
    void ApplyRenderContext(Shared<RenderServiceContext> context) override { _renderContext = std::move(context); }

    Task<Ref<IRenderObject>> FindAsync(std::string id, ObjectType type) override;
    Task<RenderObjects> FindAsync(std::string id, ObjectType type, int count) override;
    Task<> FocusAsync(std::string id, ObjectType type, bool hasRenderArrow = true) override;
    Task<> FocusAsync(Ref<IRenderObject> focusObject, bool hasRenderArrow = true) override;
    Task<> ShakeAsync(float force, float duration) override;
    Task<> DisplacementAsync(std::function<void()> callback) override;

    Observable<> SignListener() const override { return _onSignSubject; }
    Observable<bool> LockListener() const override { return _onLockSubject; }

private:
    void Awake() override;
    void OnDestroy() override { _source.Cancel(); }

    void WarnNotFound(const Ref<IRenderObject>& focusObject) const;
    float RestSeconds() const;
    void ShowArrow(const Ref<SceneObject>& point);
    void HideArrow();
    Task<> FlyThereAndBackAsync(Ref<SceneObject> point, CancellationToken token);
    Task<> FadeAsync(float alpha);

    Ref<SceneObject> _arrowObject;
    Ref<CanvasGroup> _fadeGroup;
    Service<IContext> _context;
    Service<IWorldService> _worldService;
    Service<IMultiChannelAudioService> _audioService;
    Shared<RenderServiceContext> _renderContext = Share(RenderServiceContext{});
    /// Of the focus that is running.
    CancellationSource _source;
    Subscription _arrowFollow;
    Subject<> _onSignSubject;
    Subject<bool> _onLockSubject;
};

}  // namespace Borea
