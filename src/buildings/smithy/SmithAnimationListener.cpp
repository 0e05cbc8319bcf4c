/*
 * Turns the animation event named "OnHit" into a notification on the application's SmithyHits
 * instance, and ignores events of other names.
 */
#include "buildings/smithy/SmithAnimationListener.h"

#include "buildings/audio/SmithyHits.h"
#include "engine/scene/Application.h"

namespace Borea {

void SmithAnimationListener::OnHit() {
    App().Instance<SmithyHits>().OnSmithyAnimationHit.OnNext();
}

void SmithAnimationListener::OnAnimationEvent(std::string_view name) {
    if (name == "OnHit") OnHit();
}

}  // namespace Borea
