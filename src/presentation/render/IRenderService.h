#pragma once

#include <functional>
#include <string>

#include "presentation/render/IRenderObject.h"

namespace Borea {

struct RenderServiceContext;

/// Finds world objects and points the camera at them.
class IRenderService {
public:
    virtual ~IRenderService() = default;

    /// Called for each world that is built, before anything is looked for.
    virtual void ApplyRenderContext(Shared<RenderServiceContext> context) = 0;

    /// The first of the list below, or unset.
    virtual Task<Ref<IRenderObject>> FindAsync(std::string id, ObjectType type) = 0;
    /// The objects that an id, a type, a tag or a yield names. In a city, what is not there gives the way to it.
    virtual Task<RenderObjects> FindAsync(std::string id, ObjectType type, int count) = 0;

    /// Flies the camera there and back, and ends when it is back or a newer focus takes over. A missing object only
    /// logs a warning.
    virtual Task<> FocusAsync(std::string id, ObjectType type, bool hasRenderArrow = true) = 0;
    virtual Task<> FocusAsync(Ref<IRenderObject> focusObject, bool hasRenderArrow = true) = 0;

    virtual Task<> ShakeAsync(float force, float duration) = 0;

    /// Hides a teleport: the callback runs while the screen is covered, and the camera jumps after the character.
    virtual Task<> DisplacementAsync(std::function<void()> callback) = 0;

    /// Fires whenever a sign is looked for.
    virtual Observable<> SignListener() const = 0;
    /// True when a focus or a displacement takes the camera, false when it gives it back. Nothing is replayed.
    virtual Observable<bool> LockListener() const = 0;
};

}  // namespace Borea
