/*
 * Gives a timeline a mixer that replaces the sky, the ambient light and the sun's colour together.
 * The same struct serves for a clip's values and for the recorded state of the scene.
 */
#include "presentation/environment/SkyboxAmbientPlayableTrack.h"

#include "engine/render/Light.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "presentation/environment/OverridingMixer.h"

namespace Borea {
namespace {

class SkyboxAmbientPlayableMixerBehaviour final : public OverridingMixer<SkyboxAmbientPlayableAsset> {
public:
    using OverridingMixer::OverridingMixer;

private:
    SkyboxAmbientPlayableAsset Record() const override {
        const RenderSettings& scene = App().Instance<RenderSettings>();
        // White only fills the field when there is no sun; Apply then passes over the colour.
        return {scene.Sky, scene.Ambient, _sun ? _sun->Color() : Color::White};
    }

    void Apply(const SkyboxAmbientPlayableAsset& values) const override {
        RenderSettings& scene = App().Instance<RenderSettings>();
        scene.Sky = values.Skybox;
        scene.Ambient = values.AmbientColor;
        if (_sun) _sun->SetColor(values.DirectionalLightColor);
    }

    // Looked up once, when the mixer is made, so that Record and Apply work on the same light.
    Ref<Light> _sun = Light::FindDirectional();
};

}  // namespace

void SkyboxAmbientPlayableAsset::Describe(Fields& field) {
    field("sky", Skybox);
    field.Required("ambient", AmbientColor);
    field.Required("lightColor", DirectionalLightColor);
}

void SkyboxAmbientPlayableTrack::Describe(Fields& field) {
    field.Required("clips", _clips);
}

std::unique_ptr<TrackMixer> SkyboxAmbientPlayableTrack::CreateTrackMixer(int inputCount) {
    // The mixer gets a copy of the clips, and its constructor throws if their number differs from
    // `inputCount`.
    return std::make_unique<SkyboxAmbientPlayableMixerBehaviour>(_clips, inputCount);
}

}  // namespace Borea
