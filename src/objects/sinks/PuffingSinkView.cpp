/*
 * Adds a particle effect to the panel, whose end completes the removal task.
 */
#include "objects/sinks/PuffingSinkView.h"

#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"

namespace Borea {

void PuffingSinkView::Describe(Fields& field) {
    DefaultSinkView::Describe(field);
    field("puff", _puffVfx);
}

Task<> PuffingSinkView::DestroyAsync() {
    _puffVfx->Play();
    // The token ends the wait if this object is destroyed while the effect still plays.
    return WaitUntil([this] { return !_puffVfx->IsPlaying(); }, DestroyToken());
}

}  // namespace Borea
