/*
 * Keeps a gate shut until its completion listener fires, then starts the swing, swaps the
 * colliders and reports the way clear.
 */
#include "objects/blockers/GateBlockerBehaviour.h"

#include "engine/scene/Fields.h"

namespace Borea {

void GateBlockerBehaviour::Describe(Fields& field) {
    DoorBlockerBehaviour::Describe(field);
    field("closedCollider", _closedCollider);
    field("openCollider", _openCollider);
}

void GateBlockerBehaviour::OnInitialized() {
    MakeNewId();
    SwitchColliders(false);
    // Subscribed before the sink is added, so that a completion raised while adding it would still
    // open the gate.
    CompletionListener().Subscribe(this, &GateBlockerBehaviour::Open);
    AddDoorSink();
}

void GateBlockerBehaviour::Open() {
    SwingOpen();
    SwitchColliders(true);
    ReportUnblocked();
}

void GateBlockerBehaviour::SwitchColliders(bool open) {
    _closedCollider->SetActive(!open);
    _openCollider->SetActive(open);
}

}  // namespace Borea
