#pragma once

#include <optional>
#include <string>

#include "model/collectables/CompositeCollectable.h"
#include "model/objects/Sink.h"
#include "objects/RenderableBehaviour.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class BaseSinkView;
class ICollectablesCacheService;
class SinkColliderBehaviour;

/// One delivery point. It takes the pieces that the character sends, and stores each run of them in one action.
class SinkBehaviour final : public RenderableBehaviour<StoreBehaviour, ObjectType::Sink> {
public:
    /// Seconds for which a new sink takes nothing, so that the player sees it first.
    static constexpr double LookDelay = 1.2;
    /// Seconds from the last piece of a run to its dispatch.
    static constexpr double UpdateDelay = 0.5;

    void Describe(Fields& field) override;
    void Initialize(WorldStore store, std::string id);

    std::string Id() const override { return _id; }
    /// Whether the character may deliver now.
    bool Available() const;
    /// Whether anything is still needed.
    bool Active() const;
    /// Where flying pieces aim.
    Vector3 Target() const;

    /// Both refuse the goods when the sink has no record.
    void AddCollectable(const Shared<Collectable>& collectable);
    void AddCollectables(const CompositeCollectable& collectables, bool instant);

    /// Destroys the object, after the view's removal effect if it has one.
    void Destroy();

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void OnDestroy() override;

    Shared<Sink> Record() const;
    void ApplyChanges();
    void ReleaseLedger(const CompositeCollectable& changes);
    void OnSinkUpdated(const Shared<Sink>& sink);
    void OnCacheUpdated(const List<Sink>& sinks);
    Task<> UpdateView(Shared<Sink> sink);
    Task<> DestroyAsync();

    std::string _id;
    Ref<BaseSinkView> _sinkView;
    Ref<SinkColliderBehaviour> _sinkCollider;
    Ref<SceneObject> _dropTarget;
    Service<ICollectablesCacheService> _cacheService;

    /// Received and not yet dispatched.
    std::optional<CompositeCollectable> _changes;
    Subscription _updateDisposable;
    CancellationSource _updateTokenSource;
};

}  // namespace Borea
