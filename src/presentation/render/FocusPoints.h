#pragma once

#include "presentation/render/RenderServiceContext.h"

namespace Borea {

struct World;

namespace FocusPoints {

/// What the camera should look at to show the way to the object: the object, its building, or the next stairs.
/// The world may be absent. Hand the point to `Release` afterwards.
Ref<SceneObject> GetFocusObjectPoint(const IRenderObject& object, const RenderServiceContext& context,
                                     const Shared<World>& world);

/// Destroys a point unless it is an authored one.
void Release(const Ref<SceneObject>& point);

}  // namespace FocusPoints
}  // namespace Borea
