/*
 * Turns a signal from either ring into one climb and hides both rings until the character leaves
 * the surrounding area.
 */
#include "objects/triggers/LadderBehaviour.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Fields.h"
#include "framework/utilities/SceneObjectExtensions.h"
#include "objects/Tags.h"
#include "objects/triggers/LadderTriggerBehaviour.h"

namespace Borea {

void LadderBehaviour::Describe(Fields& field) {
    field("downPoint", _downPoint);
    field("upPoint", _upPoint);
    field("toUpTrigger", _toUpTrigger);
    field("toDownTrigger", _toDownTrigger);
}

void LadderBehaviour::OnInjectComplete() {
    // Going up runs from the lower point to the upper and ends at the top ring's target; going
    // down mirrors this.
    _toUpTrigger->InsideListener().Subscribe(
        this, [this] { Climb({Owner(), _toDownTrigger->Target(), _downPoint, _upPoint}); });
    _toDownTrigger->InsideListener().Subscribe(
        this, [this] { Climb({Owner(), _toUpTrigger->Target(), _upPoint, _downPoint}); });
}

void LadderBehaviour::OnTriggerExit(Collider& other) {
    if (other.Tag() != ObjectTags::Character) return;
    for (const auto& trigger : {_toUpTrigger, _toDownTrigger}) {
        // Only hidden rings bounce back, so leaving without a climb replays nothing.
        if (!trigger->Owner().ActiveSelf()) ShowBounce(trigger->Owner());
    }
}

void LadderBehaviour::Climb(const LadderContext& context) {
    // Both rings go, since the climb ends at the other one.
    for (const auto& trigger : {_toUpTrigger, _toDownTrigger}) {
        trigger->SetInside(false);
        HideBounce(trigger->Owner());
    }
    _onActionSubject.OnNext(context);
}

}  // namespace Borea
