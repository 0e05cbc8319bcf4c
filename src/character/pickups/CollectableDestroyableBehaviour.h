#pragma once

#include "framework/audio/AudioTrackType.h"
#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class ParticleSystem;
}

namespace Tarnis {
class IMultiChannelAudioService;
}  // namespace Tarnis

namespace Borea {

/// A piece that breaks up where it lands.
class CollectableDestroyableBehaviour final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    /// Leaves the object whole and inactive, ready to be shown again.
    Task<> DestroyAsync();

private:
    Ref<SceneObject> _root;
    Ref<ParticleSystem> _destroyVfx;
    AudioTrackType _destroySfx{};
    Service<IMultiChannelAudioService> _audioService;
};

}  // namespace Borea
