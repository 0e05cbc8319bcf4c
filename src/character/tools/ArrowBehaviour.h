#pragma once

#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Borea {

/// One arrow, which never misses.
class ArrowBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// Ends on arrival. Soon after, the arrow destroys itself.
    Task<> Render(Ref<SceneObject> enemy);

private:
    Ref<SceneObject> _arrow;
    Ref<ParticleSystem> _arrowVfx;
};

}  // namespace Borea
