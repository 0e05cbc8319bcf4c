#pragma once

#include <string>

#include "base/Service.h"
#include "framework/context/IContext.h"
#include "model/activities/Activity.h"
#include "model/character/Tool.h"
#include "model/collectables/CollectableType.h"
#include "model/common/Kinds.h"

namespace Borea {

struct ParamsWrapper;
struct World;

/// What to hand to `IRenderService::FocusAsync`. The type None means that there is no such place.
struct FocusTarget {
    std::string Id;
    ObjectType Type = ObjectType::None;

    bool operator==(const FocusTarget&) const = default;
};

/// Where things come from, for the find buttons. The id of a building that the world lacks is empty.
inline namespace RenderExtensions {

/// A component passes `Context()`. Without a context there is no such place.
FocusTarget AsRenderObject(CollectableType type, const Shared<World>& state, Service<IContext> context);
FocusTarget AsRenderObject(CollectableType type, const Shared<World>& state, const ParamsWrapper& params);
/// The building that makes or sells the tool.
FocusTarget AsRenderObject(ToolType toolType, const Shared<World>& world);
/// The building that runs the activity.
FocusTarget AsRenderObject(const Shared<Activity>& activity, const Shared<World>& world);

FocusTarget SoftRenderObject(const World& state);
FocusTarget FactoryRenderObject(CollectableType type, const World& state, const ParamsWrapper& params);

}  // namespace RenderExtensions
}  // namespace Borea
