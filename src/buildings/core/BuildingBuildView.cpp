/*
 * Switches a scaffold and its effects on or off together.
 */
#include "buildings/core/BuildingBuildView.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Fields.h"
#include "objects/timers/ActivityView.h"

namespace Borea {

void BuildingBuildView::Describe(Fields& field) {
    field("activityView", _activityView);
    field.Optional("buildFx", _buildFxRoot);
    field.Optional("buildAppearFx", _buildAppearFxRoot);
    field.Optional("frameAnimator", _frameAnimator);
}

void BuildingBuildView::SetBuildStateEnabled(bool enabled, bool fromStart) {
    // Compared before the switch below, so that repeated calls with the same value do not restart
    // the start effect.
    const bool changes = Owner().ActiveSelf() != enabled;
    Owner().SetActive(enabled);
    if (_buildFxRoot) _buildFxRoot->SetActive(enabled);
    if (_buildAppearFxRoot && changes && !fromStart) _buildAppearFxRoot->SetActive(enabled);
    // The flag is set only on an animator that is live in the scene once the scaffold has been
    // switched.
    if (_frameAnimator && _frameAnimator->Owner().ActiveInHierarchy()) _frameAnimator->SetBool(ConstructKey, enabled);
}

}  // namespace Borea
