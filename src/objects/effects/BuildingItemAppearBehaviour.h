#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/templates/Template.h"
#include "framework/Framework.h"
#include "model/Model.h"

namespace Engine {
class Renderer;
}  // namespace Engine

namespace Borea {

/// A model that scales in with a puff of dust. Without a dust template it does neither.
class BuildingItemAppearBehaviour final : public Component {
public:
    void Describe(Fields& field) override;

    /// Without a dust template it neither puffs nor scales.
    bool HasDust() const { return static_cast<bool>(_dustVfx); }

    /// Grows from three quarters of its size to the whole.
    Task<> RenderAsync();

    /// With `backToOrigin` it ends at the peak, and swings back by itself.
    Task<> RenderAsync(Vector3 startScale, Vector3 animScale, bool backToOrigin);

private:
    Bounds DustBox() const;

    Ref<Renderer> _renderer;
    Ref<Collider> _collider;
    Template _dustVfx;
    float _scaleDuration = 0.35f;
};

}  // namespace Borea
