#pragma once

#include "character/tools/CharacterToolBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Borea {

/// The pickaxe, which looks like its level or its booster, and turns its axe side to whatever yields wood.
class CharacterPickaxeBehaviour final : public CharacterToolBehaviour {
public:
    void Describe(Fields& field) override;

    void SetType(const std::string& hurdleType);
    void RenderEffect();

private:
    void OnInitialized() override;
    void OnLevelUpdated(int level);
    void RenderPowerful(bool isPowerful);

    Ref<ParticleSystem> _hitVfx;
    /// From level 1 up; the last also serves every higher level.
    std::vector<Ref<SceneObject>> _levelObjects;
    std::vector<Ref<SceneObject>> _defaultObjects;
    std::vector<Ref<SceneObject>> _powerfulObjects;
};

}  // namespace Borea
