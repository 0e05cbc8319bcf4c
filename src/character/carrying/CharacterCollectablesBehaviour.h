#pragma once

#include "model/collectables/CollectableType.h"
#include "world/store/StoreBehaviour.h"

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

class IBoosterService;
class ICollectablesService;

/// Shows gains popping out of their source and flying to the character. It changes no inventory.
class CharacterCollectablesBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    /// One item, which first rises over a source of that height.
    void RenderSingle(CollectableType type, Vector3 source, float height);
    /// The few items that a blow shows, whether it yields anything or not.
    void RenderFake(CollectableType type, Vector3 source, float height);
    /// One item that falls to the ground, to be picked up.
    void RenderDrop(CollectableType type, Vector3 source);

private:
    void Update() override;
    void Render(const Ref<SceneObject>& view, Vector3 source, float height);

    Service<ICollectablesService> _collectablesService;
    Service<IMultiChannelAudioService> _audioService;
    Service<IBoosterService> _boosterService;
    /// Seconds until the next sound may start.
    float _soundsIntervalTimer = 0;
};

}  // namespace Borea
