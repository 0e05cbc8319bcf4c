#pragma once

#include "engine/render/particles/ParticleSystem.h"
#include "framework/Framework.h"

namespace Borea {

/// Takes the effect off its settler and plays it where it is, for the last time.
inline void LeavePuff(ParticleSystem& puff) {
    constexpr double lifeSeconds = 3;
    SceneObject& object = puff.Owner();
    object.SetParent(nullptr);
    puff.Play();
    object.DestroyAfter(lifeSeconds);
}

}  // namespace Borea
