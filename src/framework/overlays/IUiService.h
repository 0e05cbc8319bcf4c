#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/CodeNames.h"
#include "engine/scene/Component.h"
#include "framework/overlays/IOverlay.h"

namespace Tarnis {

/// The kind of `Engine::CodeNames` that holds the class names of the screens that code opens.
inline constexpr std::string_view OpenedScreens = "screens";

/// A screen class that code opens: `OpenOverlayAsync<T>` notes it.
template <class T>
inline const bool OpenedByCode = Engine::CodeNames::Note(OpenedScreens, TypeName<T>());

/// `Stack` opens over what is open and `Single` closes everything else first. `Queue` is not supported.
enum class OpenType { Stack, Queue, Single };

/// The overlay manager.
class IUiService {
public:
    virtual ~IUiService() = default;

    /// Fires before the overlay renders.
    virtual Observable<Ref<IOverlayBase>> OpenListener() const = 0;
    /// Fires once the overlay has left `Overlays`, before it is destroyed.
    virtual Observable<Ref<IOverlayBase>> CloseListener() const = 0;
    /// The open ones, in opening order.
    virtual std::vector<Ref<IOverlayBase>> Overlays() const = 0;

    /// Opens the template "Overlays/<class name>" and gives its overlay once that has rendered.
    template <class TOverlay>
    Task<Ref<TOverlay>> OpenOverlayAsync(typename TOverlay::Args args = {}, OpenType openType = OpenType::Stack,
                                         bool awaitRender = true) {
        static_cast<void>(OpenedByCode<TOverlay>);
        const OverlayClass overlayClass{
            TypeName<TOverlay>(),
            [](SceneObject& object) -> Ref<IOverlayBase> { return object.GetComponent<TOverlay>(); },
            [args](IOverlayBase& overlay) { return dynamic_cast<TOverlay&>(overlay).RenderAsync(args); }};
        const Ref<IOverlayBase> overlay = co_await OpenAsync(overlayClass, openType, awaitRender);
        co_return overlay.As<TOverlay>();
    }

    /// Closes the overlay, or without one all that are open. Closing one that is closed already does nothing.
    virtual Task<> CloseAsync(Ref<IOverlayBase> overlay = {}) = 0;

protected:
    struct OverlayClass {
        std::string_view Name;
        std::function<Ref<IOverlayBase>(SceneObject&)> FindOn;
        std::function<Task<>(IOverlayBase&)> Render;
    };

    virtual Task<Ref<IOverlayBase>> OpenAsync(OverlayClass overlayClass, OpenType openType, bool awaitRender) = 0;
};

}  // namespace Tarnis
