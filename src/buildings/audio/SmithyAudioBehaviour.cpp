/*
 * Subscribes to the shared hammer hits on enable and plays one stroke for each hit while working.
 */
#include "buildings/audio/SmithyAudioBehaviour.h"

#include "buildings/audio/SmithyHits.h"
#include "engine/scene/Application.h"

namespace Borea {

void SmithyAudioBehaviour::OnEnable() {
    _hits = App().Instance<SmithyHits>().OnSmithyAnimationHit.Subscribe(this, [this] {
        if (IsWorking()) PlayAudioOnce();
    });
}

}  // namespace Borea
