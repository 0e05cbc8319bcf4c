/*
 * Runs the loading half of a ride. A train without a ride gets a sink that asks for its tier's
 * required goods. Once the world shows that sink as completed, the ride starts, the train leaves
 * the station and the sink is removed. The fixed sink id ties these steps together. Each step
 * looks at the world's current state first, so repeated notifications lead to neither a second
 * sink nor a second ride.
 */
#include "buildings/train/TrainSendCollectablesBehaviour.h"

#include "buildings/train/TrainAnimationBehaviour.h"
#include "buildings/train/TrainRules.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/params/IParamsService.h"
#include "model/actions/Actions.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"

namespace Borea {

void TrainSendCollectablesBehaviour::Describe(Fields& field) {
    field("sinkParent", _sinkParent);
    field("sinkTarget", _sinkTarget);
    field("sinkTriggerCollider", _sinkTriggerCollider);
    field("sinkCreateDelay", _sinkCreateDelay);
}

void TrainSendCollectablesBehaviour::Initialize(Ref<TrainAnimationBehaviour> animationBehaviour, WorldStore store) {
    _animationBehaviour = std::move(animationBehaviour);
    // OnTrainChanged takes its token from this source, so it is renewed before the base
    // initialization.
    _cancellation.Restart();
    StoreBehaviour::Initialize(std::move(store));
}

void TrainSendCollectablesBehaviour::OnInitialized() {
    Observe(&World::Train).Subscribe(this, &TrainSendCollectablesBehaviour::OnTrainChanged);
    Observe([](const World& world) {
        return world.FindSink(SinkId);
    }).Subscribe(this, &TrainSendCollectablesBehaviour::OnSinkChanged);
}

void TrainSendCollectablesBehaviour::OnDestroy() {
    // Ends a delay that is still running, so that no sink is made for a train object that is gone.
    _cancellation.Cancel();
}

void TrainSendCollectablesBehaviour::OnTrainChanged(const Shared<Train>& train) {
    // While a ride is under way there is nothing to load; the next sink comes when the train
    // changes to a state without a ride.
    if (!train || train->TrainRide) return;
    const Shared<TrainValue> tier = TrainRules::FindTier(*Params().Current<ParamsWrapper>(), train->CurrentRideIndex);
    if (!tier) return;
    const double delay = train->CurrentRideIndex == 0 ? 0 : _sinkCreateDelay;
    // Nothing waits for this task, and a further change of the train may start another during the
    // delay. CreateSink lets only the first of them add the sink.
    CreateSinkAsync(tier->RequiredCollectables, delay, _cancellation.Token()).Forget();
}

Task<> TrainSendCollectablesBehaviour::CreateSinkAsync(List<Collectable> required, double delay,
                                                       CancellationToken token) {
    try {
        if (delay > 0) co_await Delay(delay, token);
        CreateSink(required);
    } catch (const Cancelled&) {
        // Cancelling is the expected end of a delay, so it passes on without an error in the log.
        throw;
    } catch (const std::exception& failure) {
        Logger().Error(std::string("[Train]: The loading sink was not made: ") + failure.what());
        throw;
    }
}

void TrainSendCollectablesBehaviour::CreateSink(const List<Collectable>& required) {
    const Shared<World> world = State();
    // This check belongs after the delay, since the sink may have been added in the meantime.
    if (world->FindSink(SinkId)) return;
    const Vector3 size = _sinkTriggerCollider->Size();
    Dispatch(SinkAdded{Share(Sink{.Id = SinkId,
                                  .Type = SinkType::Default,
                                  .Locality = world->Locality,
                                  .Unlocked = true,
                                  .Position = AsPoint3(_sinkParent->Position()),
                                  .TargetPosition = AsPoint3(_sinkTarget->Position()),
                                  .Size = AsPoint3(size),
                                  .Rotation = AsQuat(_sinkParent->Rotation()),
                                  .Required = required})});
}

void TrainSendCollectablesBehaviour::OnSinkChanged(const Shared<Sink>& sink) {
    if (!sink || !sink->Completed) return;
    SendCollectables();
    // The sink is looked up again because SendCollectables has dispatched since the notification.
    // Its removal waits for the next frame instead of running inside the notification about that
    // same sink.
    if (const Shared<Sink> left = State()->FindSink(SinkId)) DispatchNextFrame(SinkRemoved{left});
}

void TrainSendCollectablesBehaviour::SendCollectables() {
    const Shared<World> world = State();
    const Shared<Train> train = world->Train;
    if (train && train->TrainRide) return;

    // Without a train the ride counts as the first one, index 0.
    const int rideIndex = train ? train->CurrentRideIndex : 0;
    const Shared<TrainValue> tier = TrainRules::FindTier(*Params().Current<ParamsWrapper>(), rideIndex);
    if (!tier) return;
    // The goods are drawn at departure and go along with the ride's start. The arrival side
    // unloads the ride's own list and draws nothing itself.
    Dispatch(TrainRideStarted{MainTrainRideId, rideIndex, TrainRules::DrawGoods(tier->ReceiveRangeCollectables)});
    _animationBehaviour->MoveFromStation({});
}

}  // namespace Borea
