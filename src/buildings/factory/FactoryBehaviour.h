#pragma once

#include <string>

#include "world/store/StoreBehaviour.h"

namespace Engine {
class BoxCollider;
}  // namespace Engine

namespace Borea {

class BuildingBehaviour;
class FactoryView;
class ICollectablesCacheService;
class IVirtualTimeService;
class NoWorkerHintView;
class SourceView;
struct Building;
struct Factory;
struct FactoryValue;
struct Sink;
struct Source;

/// A production building: goods delivered into its sink become its product, one timed product at a time, on its pile.
/// The completion reducer makes whatever else fitted into the time, so it also produces while the game is closed.
class FactoryBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// Of its building, which names its configuration, its sink and its pile.
    std::string Id() const;
    std::string SinkId() const;
    std::string SourceId() const;

private:
    void OnInjectComplete() override;
    void OnInitialized() override;
    void OnDestroy() override;
    /// Back from a time away, a product that ended meanwhile is reported at once rather than after its timer, which
    /// stood still.
    void OnApplicationPause(bool isPaused) override;

    void UpdateSource();
    void OnBuildingUpdated(const Shared<Building>& building);
    void CreateSink();
    void CreateSource();

    /// Starts, follows or reports the product, given what changed; what is not given is read from the world.
    void OnItemsUpdated(Shared<Sink> sink, Shared<Factory> factory);
    void FollowProduct(const Factory& factory, const FactoryValue& value);
    void StartProduct(const Factory& factory, const FactoryValue& value);
    /// Reports the product after that many seconds, in place of any earlier timer.
    void CompleteProduct(double seconds);
    void ReportProduct(const Factory& factory);

    void OnWorkingChanged(bool isWorking);
    void OnSourceUpdated(const Shared<Source>& source);
    void OnUiTriggerEnter();
    void HideHint();

    /// Once in the component's life.
    void WarnWithoutValue();

    Ref<BuildingBehaviour> _building;
    Ref<BoxCollider> _uiTriggerCollider;
    Ref<FactoryView> _view;
    Ref<NoWorkerHintView> _noWorkerView;
    Ref<SourceView> _sourceView;
    Ref<SceneObject> _sinkParent;
    Ref<SceneObject> _sinkTarget;
    Ref<SceneObject> _sourceParent;
    Service<IVirtualTimeService> _timeService;
    Service<ICollectablesCacheService> _cacheService;

    /// The running product timer.
    Subscription _disposable;
    bool _hasWarned = false;
};

}  // namespace Borea
