/*
 * Wires the four parts of the train to one store. The animation is also handed to the cargo
 * visuals, the arrival piles and the loading sink. This class does nothing more after that: the
 * parts meet through the world's state and through the animation they share.
 */
#include "buildings/train/TrainBehaviour.h"

#include "buildings/train/TrainAnimationBehaviour.h"
#include "buildings/train/TrainReceiveCollectablesBehaviour.h"
#include "buildings/train/TrainSendCollectablesBehaviour.h"
#include "buildings/train/TrainVisualBehaviour.h"
#include "engine/scene/Fields.h"

namespace Borea {

void TrainBehaviour::Describe(Fields& field) {
    field("animationBehaviour", _animationBehaviour);
    field("receiveCollectablesBehaviour", _receiveCollectablesBehaviour);
    field("sendCollectablesBehaviour", _sendCollectablesBehaviour);
    field("visualBehaviour", _visualBehaviour);
}

// The animation comes first, since the others read where the train is.
void TrainBehaviour::OnInitialized() {
    _animationBehaviour->Initialize(AsStore());
    _visualBehaviour->Initialize(_animationBehaviour, AsStore());
    _receiveCollectablesBehaviour->Initialize(_animationBehaviour, AsStore());
    _sendCollectablesBehaviour->Initialize(_animationBehaviour, AsStore());
}

}  // namespace Borea
