#pragma once

#include "base/Record.h"
#include "presentation/render/RenderProviders.h"

namespace Borea {

/// Where the objects of the running world are. Whatever a world does not have stays unset, and finds nothing.
struct RenderServiceContext {
    using Builder = RecordBuilder<RenderServiceContext>;

    Ref<SceneObject> BuildingsParent;
    Ref<SceneObject> ObstaclesParent;
    /// Pickups and tools.
    Ref<SceneObject> CollectParent;
    Ref<SceneObject> SinksParent;
    Ref<SceneObject> SourcesParent;
    Ref<SceneObject> HurdlesParent;
    Ref<SceneObject> NpcParent;
    Ref<SceneObject> EnemiesParent;
    Ref<SceneObject> AufeisParent;
    Ref<SceneObject> CustomParent;
    Ref<SceneObject> SignsParent;
    Ref<SceneObject> BlockersParent;

    Ref<IHurdlesProvider> HurdlesProvider;
    Ref<IEnemiesProvider> EnemiesProvider;
    Ref<INpcProvider> NpcProvider;
    Ref<ICollectablesProvider> CollectablesProvider;
    Ref<ITriggersProvider> TriggersProvider;
    Ref<IHolesProvider> HolesProvider;

    /// Throws a `NotSupportedError` for None, Trigger and DigHole, which have no parent.
    Ref<SceneObject> AsParent(ObjectType type) const;
};

}  // namespace Borea
