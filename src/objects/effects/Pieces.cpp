/*
 * Picks a model's pieces from its direct children by name, and spawns bursts of dust that remove
 * themselves.
 */
#include "objects/effects/Pieces.h"

#include "base/Sequences.h"
#include "engine/render/particles/ParticleSystem.h"

namespace Borea {

std::vector<Ref<SceneObject>> PiecesOf(const SceneObject& model) {
    return Filter(model.Children(), [](const Ref<SceneObject>& child) { return child->Name().starts_with("Piece"); });
}

void PuffDust(const Template& dust, Vector3 position, const Bounds& box, float particlesPerUnit) {
    constexpr float DestroyDelay = 1.1f;
    const Vector3 size = box.Size();
    // Counts all six faces: a 1 by 2 by 3 box has a surface of 22, so 0.5 particles per unit makes
    // 11.
    const float surface = 2 * (size.X * size.Y + size.X * size.Z + size.Y * size.Z);

    // Made without a parent, so the puff does not move or scale with the model it covers.
    const auto puff = dust.Instantiate<ParticleSystem>({}, position, Quaternion::Identity);
    puff->SetArea(EmitterArea::Box, size, box.Center() - position);
    puff->SetBurstCount(CeilToInt(surface * particlesPerUnit));
    puff->Play();
    puff->Owner().DestroyAfter(DestroyDelay);
}

}  // namespace Borea
