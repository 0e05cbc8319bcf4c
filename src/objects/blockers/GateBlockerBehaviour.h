/*
 * Adds two colliders to the door, one for the closed gate and one for the open, and switches them
 * as opposites.
 */
#pragma once

#include "objects/blockers/DoorBlockerBehaviour.h"

namespace Borea {

/// A locked gate.
class GateBlockerBehaviour final : public DoorBlockerBehaviour {
public:
    GateBlockerBehaviour() : DoorBlockerBehaviour("sink.gate-blocker") {}

    void Describe(Fields& field) override;

private:
    void OnInitialized() override;
    void Open();
    void SwitchColliders(bool open);

    Ref<SceneObject> _closedCollider;
    Ref<SceneObject> _openCollider;
};

}  // namespace Borea
