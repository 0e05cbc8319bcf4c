#pragma once

#include <functional>
#include <vector>

#include "presentation/render/RenderProviders.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class IAssetsService;
class IVirtualTimeService;
class NpcBehaviour;

/// The registry of a world's settlers: it gives each one its look and its record, starts it, and finds it for others.
class NpcsBehaviour : public StoreBehaviour, public INpcProvider {
public:
    void Describe(Fields& field) override;

    std::optional<RenderObjects> TryFindById(const std::string& id, int count) override;
    std::optional<RenderObjects> TryFindByType(const std::string& type, int count) override;
    /// A tag that contains "avalanche" finds only those who are still frozen.
    Task<RenderObjects> FindNearestByTag(std::string npcTag, int count) override;
    Task<> StartIntroduceAsync(NpcType type, Ref<SceneObject> origin) override;
    Task<> IntroduceAsync(NpcType type) override;

    /// For the developer menu: puts that settler by the bonfire, on the rope.
    void Resque(const std::string& id);

protected:
    /// Starts the settlers that lie under the parent at this moment.
    void OnInitialized() override;

    const Ref<SceneObject>& NpcParent() const { return _npcParent; }

private:
    using NpcPredicate = std::function<bool(const NpcBehaviour&)>;

    void Build(NpcBehaviour& npc, std::size_t index);
    void TryAddNpcToStore(const NpcBehaviour& npc);
    void RefreshSortingOrders();
    std::vector<Ref<NpcBehaviour>> Living(const NpcPredicate& matches) const;
    RenderObjects Nearest(int count, const NpcPredicate& matches) const;
    /// Unset when the first of the kind is missing or was never started.
    Ref<NpcBehaviour> FindIntroduced(NpcType type) const;

    Ref<SceneObject> _npcParent;
    Service<IAssetsService> _assetsService;
    Service<IVirtualTimeService> _timeService;

    bool _areNpcsBuilt = false;
    /// In the order of the hierarchy.
    std::vector<Ref<NpcBehaviour>> _npcs;
};

}  // namespace Borea
