#pragma once

#include "base/List.h"
#include "framework/Framework.h"
#include "framework/context/IContext.h"
#include "model/common/Kinds.h"

namespace Engine {
class Scene;
}

namespace Borea {

class MarkerBehaviour;
struct Collectable;
struct ParamsWrapper;
struct Sink;
struct World;

/// The locked sink that a marker describes.
Shared<Sink> SinkOf(const MarkerBehaviour& marker, LocalityType city, List<Collectable> required);

/// A world of nothing but what the scene's markers describe, those on inactive objects included.
Shared<World> ReadMarkers(const Scene& scene, LocalityType city, const ParamsWrapper& params, ILoggerService& logger);

/// Adds the marked records that the world lacks and notes its locality as marked. At Home the character also moves to
/// its marker.
Shared<World> MergeMarked(const World& world, const World& marked);

}  // namespace Borea
