#pragma once

#include <map>

#include "character/sensing/SinkContact.h"
#include "engine/scene/ObjectPool.h"
#include "model/collectables/CompositeCollectable.h"
#include "world/store/StoreBehaviour.h"

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class CharacterAufeisBehaviour;
class CharacterPhysicsBehaviour;
class ICollectablesCacheService;
class ICollectablesService;
class ICollectablesUiService;
class IOffersUiService;
struct HardPurchase;
struct Sink;

/// From `Count` items up, a whole transfer takes `Time` seconds.
struct SinkTime {
    int Count = 0;
    float Time = 0;

    void Describe(Fields& field);
};

/// Hands a sink what it needs, piece by piece, for as long as the character stands in it, and then offers to buy
/// what is still missing. One sink is served at a time.
class CharacterResourcesBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

private:
    /// A sink that the character stands in and has not finished with.
    struct Transfer {
        Ref<SinkBehaviour> Sink;
        /// Cancelled while it waits for its turn.
        CancellationSource Running;
    };

    // CharacterResourcesBehaviour.cpp: the transfers.
    void OnInjectComplete() override;
    void OnDestroy() override;
    void OnSinkTriggered(const SinkContact& contact);
    void EndTransfer(const Ref<SinkBehaviour>& sink);
    void TryRunNextCollectable(const Ref<SinkBehaviour>& previousSink);
    Task<> MoveCollectables(Ref<SinkBehaviour> sink, CancellationToken token);
    /// The sink's record as it will be once the pieces in flight are written.
    Shared<Sink> PredictedRecord(const std::string& id) const;
    float TransferTime(int itemCount) const;
    Task<> RenderNext(Ref<SinkBehaviour> sink, Shared<Collectable> piece);
    void PlaySpendSound();
    Task<> Decrease(Vector3 target, CollectableType type);
    Ref<SceneObject> TakeCollectable(CollectableType type);
    Task<> ReleaseCollectable(CollectableType type, Ref<SceneObject> object);

    // CharacterMissingGoods.cpp: what the character lacked.
    Task<> CheckIfNotEnough(Shared<Sink> record, CompositeCollectable inventory, Ref<SinkBehaviour> sink);
    Task<> ShowNotEnoughOverlay(Ref<SinkBehaviour> sink, List<Collectable> missing);
    Task<> PurchaseMissingCollectables(HardPurchase purchase, Ref<SinkBehaviour> sink);
    Task<> VisitShopAsync();
    void UpdateTraderItems(const List<Collectable>& bought);

    Ref<CharacterPhysicsBehaviour> _physicsBehaviour;
    Ref<CharacterAufeisBehaviour> _aufeisBehaviour;
    /// Where the pieces start.
    Ref<SceneObject> _sinkRoot;
    /// The last row that the count reaches applies.
    std::vector<SinkTime> _sinkTimes;
    Service<ICollectablesService> _collectablesService;
    Service<ICollectablesUiService> _collectablesUiService;
    Service<IMultiChannelAudioService> _audioService;
    Service<ICollectablesCacheService> _cacheService;
    Service<IOffersUiService> _offersUiService;

    /// In the order in which their sinks were entered.
    std::vector<Transfer> _transfers;
    std::map<CollectableType, ObjectPool> _objectsPool;
    bool _audioLocked = false;
};

}  // namespace Borea
