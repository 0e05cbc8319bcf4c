#pragma once

#include <vector>

#include "framework/injection/SingleInstance.h"
#include "framework/overlays/IUiService.h"

namespace Tarnis {

/// The overlay manager, a component of the root scene.
class BoreaUiService final : public Component, public IUiService, public SingleInstance<BoreaUiService> {
public:
    static constexpr std::string_view ResourcesPath = "Overlays";

    void Describe(Fields& field) override;

    Observable<Ref<IOverlayBase>> OpenListener() const override { return _onOpenSubject; }
    Observable<Ref<IOverlayBase>> CloseListener() const override { return _onCloseSubject; }
    std::vector<Ref<IOverlayBase>> Overlays() const override;
    Task<> CloseAsync(Ref<IOverlayBase> overlay = {}) override;

private:
    void Awake() override;
    /// The phone's back button: the screen in front goes as its close button takes it, if it has one that a tap
    /// could reach now.
    void GoBack();
    Task<Ref<IOverlayBase>> OpenAsync(OverlayClass overlayClass, OpenType openType, bool awaitRender) override;
    Task<> CloseOneAsync(Ref<IManagedOverlay> overlay);

    Ref<SceneObject> _defaultParent;
    int _invokeCount = 0;
    /// The open overlays, in opening order.
    std::vector<Ref<IManagedOverlay>> _instances;
    /// Those among them whose closing has begun.
    std::vector<Ref<IManagedOverlay>> _closing;
    Subject<Ref<IOverlayBase>> _onOpenSubject;
    Subject<Ref<IOverlayBase>> _onCloseSubject;
};

}  // namespace Tarnis
