#pragma once

#include "character/carrying/IceStackRules.h"
#include "engine/scene/templates/Template.h"
#include "world/store/StoreBehaviour.h"

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class ICollectablesCacheService;

/// The stack of ice on the character's back.
class CharacterAufeisBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// The carried ice, counting what is in flight.
    int CurrentCount() const;

    /// Flies a block from where it was broken onto the stack.
    Task<> Increase(Ref<SceneObject> block);
    /// Flies one unit from the stack to the point.
    Task<> Decrease(Vector3 target);

private:
    void OnInitialized() override;
    IceStackRules ReadRules() const;
    Ref<SceneObject> NewBlock() const;
    int BlockCount() const { return static_cast<int>(_stack.size()); }

    Ref<SceneObject> _root;
    std::vector<Template> _blockTemplates;
    Service<IMultiChannelAudioService> _audioService;
    Service<ICollectablesCacheService> _cacheService;

    IceStackRules _rules;
    /// From the bottom up.
    std::vector<Ref<SceneObject>> _stack;
};

}  // namespace Borea
