/*
 * Shows a break-up effect and sound in place of the visible root, then resets the object for reuse
 * once the effect has ended.
 */
#include "character/pickups/CollectableDestroyableBehaviour.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/audio/IMultiChannelAudioService.h"

namespace Borea {

void CollectableDestroyableBehaviour::Describe(Fields& field) {
    field("root", _root);
    field("destroyVfx", _destroyVfx);
    field("destroySfx", _destroySfx);
    field.Inject("_audioService", _audioService);
}

Task<> CollectableDestroyableBehaviour::DestroyAsync() {
    _root->SetActive(false);
    Owner().SetLocalPose(Owner().LocalPosition(), Quaternion::Identity, Vector3::One);
    _destroyVfx->Play();
    _audioService->PlayTrack(_destroySfx, Owner());

    // An effect that is gone counts as finished.
    co_await WaitUntil([effect = _destroyVfx] { return !effect || !effect->IsPlaying(); });
    // The root comes back before the owner goes off, so activating the owner later shows the whole
    // piece.
    _root->SetActive(true);
    Owner().SetActive(false);
}

}  // namespace Borea
