/*
 * Announces its configured transport type whenever the base trigger signals inside, and resets
 * that state first so that listeners find it cleared.
 */
#include "objects/triggers/TransportTriggerBehaviour.h"

#include "engine/scene/Fields.h"

namespace Borea {

void TransportTriggerBehaviour::Describe(Fields& field) {
    TriggerBehaviour::Describe(field);
    field("type", _type);
    field("target", _target);
}

void TransportTriggerBehaviour::OnInjectComplete() {
    TriggerBehaviour::OnInjectComplete();
    InsideListener().Subscribe(this, [this] {
        SetInside(false);
        _onActionSubject.OnNext(_type);
    });
}

}  // namespace Borea
