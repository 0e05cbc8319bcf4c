#pragma once

#include <vector>

#include "framework/injection/InjectContextBehaviour.h"
#include "model/collectables/CollectableType.h"

namespace Engine {
class ParticleSystem;
}  // namespace Engine

namespace Borea {

/// A box of one supply on the counter's tables, with the items that show how full it is. It starts empty and hidden.
class CounterBoxBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    CollectableType Type() const { return _type; }
    int Count() const { return static_cast<int>(_items.size()); }

    /// Puffs whenever the box appears or goes.
    void SetActive(bool isActive);
    void SetItemActive(int index, bool isActive);

private:
    void OnInjectComplete() override;

    CollectableType _type = CollectableType::None;
    Ref<SceneObject> _boxObject;
    Ref<ParticleSystem> _vfx;
    std::vector<Ref<SceneObject>> _items;
};

}  // namespace Borea
