#pragma once

#include <vector>

#include "expeditions/enemies/EnemyBehaviour.h"

namespace Borea {

/// A wolf. It wears one of its coats, picked when it wakes, so that a pack is not all alike.
class WolfBehaviour final : public EnemyBehaviour {
public:
    void Describe(Fields& field) override;

    float Height() const override { return 0.5f; }
    float WalkSpeed() const override { return 1.6f; }
    float RunSpeed() const override { return 3.6f; }

private:
    void OnInjectComplete() override { SetMeshes(); }
    void SetMeshes();

    std::vector<Ref<SceneObject>> _meshes;
};

}  // namespace Borea
