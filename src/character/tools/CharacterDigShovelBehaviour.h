#pragma once

#include "character/tools/CharacterToolBehaviour.h"
#include "engine/scene/Fields.h"
#include "framework/audio/IMultiChannelAudioService.h"

namespace Borea {

/// The spade for dig holes, which sounds for as long as it is wanted.
class CharacterDigShovelBehaviour final : public CharacterToolBehaviour {
public:
    void Describe(Fields& field) override {
        CharacterToolBehaviour::Describe(field);
        field.Inject("_audioService", _audioService);
    }

private:
    void OnRequested(bool isActive) override {
        if (!isActive) return _audioService->StopTrack(AudioTrackType::DiggingTreasure);
        _audioService->PlayTrack(AudioTrackType::DiggingTreasure);
    }

    Service<IMultiChannelAudioService> _audioService;
};

}  // namespace Borea
