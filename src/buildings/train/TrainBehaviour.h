#pragma once

#include "world/store/StoreBehaviour.h"

namespace Borea {

class TrainAnimationBehaviour;
class TrainReceiveCollectablesBehaviour;
class TrainSendCollectablesBehaviour;
class TrainVisualBehaviour;

/// The goods train at the station: it is loaded, leaves, and comes back with goods. Its state is all in the world.
class TrainBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

private:
    void OnInitialized() override;

    Ref<TrainAnimationBehaviour> _animationBehaviour;
    Ref<TrainReceiveCollectablesBehaviour> _receiveCollectablesBehaviour;
    Ref<TrainSendCollectablesBehaviour> _sendCollectablesBehaviour;
    Ref<TrainVisualBehaviour> _visualBehaviour;
};

}  // namespace Borea
