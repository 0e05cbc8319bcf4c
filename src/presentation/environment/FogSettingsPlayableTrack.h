#pragma once

#include <vector>

#include "engine/animation/ITimelineTrack.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Borea {

/// A timeline track that replaces the fog, with one clip for each of its `custom` lines.
class FogSettingsPlayableTrack final : public Component, public ITimelineTrack {
public:
    void Describe(Fields& field) override;
    std::unique_ptr<TrackMixer> CreateTrackMixer(int inputCount) override;

private:
    std::vector<Fog> _clips;
};

}  // namespace Borea
