#pragma once

#include "base/Subject.h"
#include "engine/scene/SceneObject.h"
#include "framework/Framework.h"

namespace Tarnis {

class IUiService;

enum class OverlayType { Default, Important };

/// A screen shown over the world.
class IOverlayBase {
public:
    virtual ~IOverlayBase() = default;

    /// Fires once, when this overlay is closed.
    virtual Observable<> CloseListener() const = 0;
    virtual Task<> CloseAsync() = 0;
    virtual OverlayType Type() const = 0;
    virtual void Dispose() = 0;
};

/// An overlay that shows arguments of one type.
template <class T>
class IOverlay : public virtual IOverlayBase {
public:
    using Args = T;

    virtual Task<> RenderAsync(T args) = 0;
};

/// What the overlay manager needs of an overlay.
class IManagedOverlay : public virtual IOverlayBase {
public:
    virtual Ref<SceneObject> RootObject() const = 0;
    virtual Subject<>& CloseSubject() = 0;
    virtual void LinkParentService(Ref<IUiService> service) = 0;
    virtual Task<> AnimateRender() = 0;
    virtual Task<> AnimateClose() = 0;
};

}  // namespace Tarnis
