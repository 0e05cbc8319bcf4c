/*
 * Gathers the building, world and collectable sound configs into one object, which
 * MultiChannelAudioService holds and hands out. The getters return references into it, so they are
 * valid only while it lives.
 */
#pragma once

#include "presentation/audio/BuildingAudioConfig.h"
#include "presentation/audio/CollectablesAudioConfig.h"
#include "presentation/audio/WorldAudioConfig.h"

namespace Borea {

/// Which tracks the world makes:
/// `_audio->InGameAudioConfig().World().GetRandomTrack(PlayedByCode<InGameAudioType::BowShot>)`.
class InGameAudioConfig {
public:
    void Describe(Engine::Fields& field);

    const BuildingAudioConfig& Building() const { return _building; }
    const WorldAudioConfig& World() const { return _world; }
    const CollectablesAudioConfig& Collectables() const { return _collectables; }

private:
    BuildingAudioConfig _building;
    WorldAudioConfig _world;
    CollectablesAudioConfig _collectables;
};

}  // namespace Borea
