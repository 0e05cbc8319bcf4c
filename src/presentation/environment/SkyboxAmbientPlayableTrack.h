#pragma once

#include <vector>

#include "engine/animation/ITimelineTrack.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Borea {

/// The sky and the light of one clip.
struct SkyboxAmbientPlayableAsset {
    Sky Skybox;
    Color AmbientColor;
    Color DirectionalLightColor;

    void Describe(Fields& field);
};

/// A timeline track that replaces the sky and the light, with one clip for each of its `custom` lines.
class SkyboxAmbientPlayableTrack final : public Component, public ITimelineTrack {
public:
    void Describe(Fields& field) override;
    std::unique_ptr<TrackMixer> CreateTrackMixer(int inputCount) override;

private:
    std::vector<SkyboxAmbientPlayableAsset> _clips;
};

}  // namespace Borea
