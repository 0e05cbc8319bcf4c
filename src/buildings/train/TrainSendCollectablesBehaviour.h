#pragma once

#include "base/Cancellation.h"
#include "world/store/StoreBehaviour.h"

namespace Engine {
class BoxCollider;
}  // namespace Engine

namespace Borea {

class TrainAnimationBehaviour;
struct Sink;
struct Train;

/// The train's loading sink: asks for what the ride needs, and sends the train off once it is full.
class TrainSendCollectablesBehaviour final : public StoreBehaviour {
public:
    static constexpr const char* SinkId = "train-append-sink";
    static constexpr const char* MainTrainRideId = "MainTrainRideId";

    void Describe(Fields& field) override;
    void Initialize(Ref<TrainAnimationBehaviour> animationBehaviour, WorldStore store);

    /// Starts the ride of the current index, unless one is under way.
    void SendCollectables();

private:
    void OnInitialized() override;
    void OnDestroy() override;

    void OnTrainChanged(const Shared<Train>& train);
    void OnSinkChanged(const Shared<Sink>& sink);
    Task<> CreateSinkAsync(List<Collectable> required, double delay, CancellationToken token);
    void CreateSink(const List<Collectable>& required);

    Ref<SceneObject> _sinkParent;
    Ref<SceneObject> _sinkTarget;
    Ref<BoxCollider> _sinkTriggerCollider;
    /// Seconds from a ride's end to the next sink. The first ride's sink comes at once.
    float _sinkCreateDelay = 0;

    CancellationSource _cancellation;
    Ref<TrainAnimationBehaviour> _animationBehaviour;
};

}  // namespace Borea
