#pragma once

#include <optional>
#include <string>

#include "model/collectables/CollectableType.h"
#include "model/enemies/Enemy.h"
#include "model/settlers/NpcType.h"
#include "presentation/render/IRenderObject.h"

// What the registries of a world answer to the render service. A list holds at most `count` objects, the nearest to the
// character first. An empty list ends a search, while none lets it go on.
namespace Borea {

class IHurdlesProvider {
public:
    virtual ~IHurdlesProvider() = default;

    virtual Task<RenderObjects> FindNearestByTag(std::string hurdleTag, int count) = 0;
    virtual Task<RenderObjects> FindNearestByType(std::string hurdleType, int count) = 0;
    /// Those that yield the kind.
    virtual Task<RenderObjects> FindNearestByCollectable(CollectableType type, int count) = 0;
};

class INpcProvider {
public:
    virtual ~INpcProvider() = default;

    /// None when no settler has the id.
    virtual std::optional<RenderObjects> TryFindById(const std::string& id, int count) = 0;
    /// None when the text names no `NpcType`.
    virtual std::optional<RenderObjects> TryFindByType(const std::string& type, int count) = 0;
    virtual Task<RenderObjects> FindNearestByTag(std::string npcTag, int count) = 0;

    /// Before an introduction's timeline, with the place where the settler starts.
    virtual Task<> StartIntroduceAsync(NpcType type, Ref<SceneObject> origin) = 0;
    /// After the timeline.
    virtual Task<> IntroduceAsync(NpcType type) = 0;
};

class IEnemiesProvider {
public:
    virtual ~IEnemiesProvider() = default;

    /// Always a list, though it may be empty.
    virtual std::optional<RenderObjects> TryFindNearest(EnemyType type, int count) = 0;
};

class ICollectablesProvider {
public:
    virtual ~ICollectablesProvider() = default;

    /// None when no such pickup lies about.
    virtual std::optional<RenderObjects> TryFindNearest(CollectableType type, int count) = 0;
};

class ITriggersProvider {
public:
    virtual ~ITriggersProvider() = default;

    /// None when no trigger has the id.
    virtual std::optional<RenderObjects> TryFind(const std::string& id) = 0;
};

class IHolesProvider {
public:
    virtual ~IHolesProvider() = default;

    /// None when every hole has been dug.
    virtual std::optional<RenderObjects> TryFindNearest(const std::string& type, int count) = 0;
};

}  // namespace Borea
