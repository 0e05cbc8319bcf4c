#pragma once

#include <vector>

#include "activities/collections/ICollectionsService.h"
#include "framework/injection/IBootstrapService.h"

namespace Tarnis {
class IParamsService;
class ILoggerService;
}  // namespace Tarnis

namespace Borea {

struct ParamsWrapper;

/// Collections are filled in iterations. An iteration targets one collection and fixes before its first drop how many
/// pieces of each kind may drop in it; each drop is a weighted pick whose weights follow those limits and what has
/// dropped so far. Until the first collection has once been made up but for one rare piece, only it drops.
class CollectionsService final : public ICollectionsService, public IBootstrapService {
public:
    static constexpr int OneOpenCount = 1;
    static constexpr int SeveralOpenCount = 10;
    /// What an opening spends.
    static constexpr CollectableType ExchangeCollectableType = CollectableType::Fossil;

    /// One weight for each kind of piece. They are not saved: a start of the application sets them all to 1.
    struct WeightCollectable {
        CollectableType Type{};
        float Weight = 1;
    };

    CollectionsService(IParamsService& params, ILoggerService& logger) : _params(params), _logger(logger) {}

    List<Collectable> GenerateCollectionsParts(int count, IStore<World>& store) override;
    bool HolesUnlocked(const World& world) const override;
    std::string CollectDebugText(IStore<World>& store) const override;
    void DebugRefreshIteration(IStore<World>& store) override;
    void DebugPerformIteration(IStore<World>& store, std::string& log) override;

    /// Whether the kind is a piece of any collection, to be kept apart from the ordinary resources.
    static bool RequiredInCollections(CollectableType type, const ParamsWrapper& params);

    Task<> InitializeAsync() override;
    bool Initialized() const override { return _initialized; }
    int Level() const override { return static_cast<int>(InitializeLevelType::User); }

    /// The weights in the order in which the pieces first appear in the collections.
    const std::vector<WeightCollectable>& Weights() const { return _collectableWeights; }
    /// Recomputes the weights from the iteration in the world; a draw does it after each drop.
    void RefreshWeights(const IStore<World>& store);

private:
    Shared<ParamsWrapper> CurrentParams() const;
    int GetOpensCount(const IStore<World>& store) const;
    int GetOpensLeftCount(const IStore<World>& store) const;
    CollectableType FindRareType(const std::string& collectionId, const IStore<World>& store) const;
    List<Collectable> GetIterationDropsLimits(const std::string& id, const IStore<World>& store) const;

    const WeightCollectable& GetRandomReward() const;
    void StartNextIteration(IStore<World>& store);
    List<Collectable> GenerateNextIterationDrop(const std::string& targetId, const IStore<World>& store) const;

    IParamsService& _params;
    ILoggerService& _logger;
    std::vector<WeightCollectable> _collectableWeights;
    bool _initialized = false;
};

}  // namespace Borea
