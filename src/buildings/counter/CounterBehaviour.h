#pragma once

#include <string>
#include <vector>

#include "world/store/StoreBehaviour.h"

namespace Engine {
class BoxCollider;
}  // namespace Engine

namespace Borea {

class BuildingBehaviour;
class CounterBoxBehaviour;
class ICollectablesCacheService;
class SourceView;
struct Building;
struct Sink;
struct Source;

/// The town's supply counter. Once its building stands it keeps a sink that never fills, from which the settlers at
/// its front are served, and a pile of the coins they pay. Its boxes show the stock of each supply.
class CounterBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    std::string SinkId() const;
    std::string SourceId() const;

private:
    void OnInitialized() override;

    void OnBuildingUpdated(const Shared<Building>& building);
    void CreateSink();
    void CreateSource();
    /// A save made with another supply list gets the current one.
    void UpdateRequired();
    /// Frees the queue places of settlers that no longer have an order.
    void ReleaseUnusedNpcIndices();

    void OnSourceUpdated(const Shared<Source>& source);
    /// Counts what is still flying into the sink.
    void RenderBoxes();

    Ref<BuildingBehaviour> _building;
    Ref<SourceView> _sourceView;
    Ref<BoxCollider> _collider;
    std::vector<Ref<CounterBoxBehaviour>> _boxes;
    Ref<SceneObject> _sinkParent;
    Ref<SceneObject> _sinkTarget;
    Ref<SceneObject> _sourceParent;
    Service<ICollectablesCacheService> _cacheService;
};

}  // namespace Borea
