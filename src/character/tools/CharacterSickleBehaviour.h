/*
 * Adds a hit effect, played at the caller's word, to the base tool, which does all the switching
 * and registers the root.
 */
#pragma once

#include "character/tools/CharacterToolBehaviour.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"

namespace Borea {

/// The sickle.
class CharacterSickleBehaviour final : public CharacterToolBehaviour {
public:
    void Describe(Fields& field) override {
        CharacterToolBehaviour::Describe(field);
        field("hitVfx", _hitVfx);
    }

    void RenderEffect() { _hitVfx->Play(); }

private:
    Ref<ParticleSystem> _hitVfx;
};

}  // namespace Borea
