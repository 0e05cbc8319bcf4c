/*
 * Gives a timeline a mixer for the scene's fog. OverridingMixer picks the active clip and calls
 * the two overrides here, which only read and write the fog in RenderSettings.
 */
#include "presentation/environment/FogSettingsPlayableTrack.h"

#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "presentation/environment/OverridingMixer.h"

namespace Borea {
namespace {

class FogSettingsPlayableMixerBehaviour final : public OverridingMixer<Fog> {
public:
    using OverridingMixer::OverridingMixer;

private:
    // Returned by value, so the recorded fog stays as it was when Apply overwrites the scene's.
    Fog Record() const override { return App().Instance<RenderSettings>().Fog; }
    void Apply(const Fog& fog) const override { App().Instance<RenderSettings>().Fog = fog; }
};

}  // namespace

void FogSettingsPlayableTrack::Describe(Fields& field) {
    field.Required("clips", _clips);
}

std::unique_ptr<TrackMixer> FogSettingsPlayableTrack::CreateTrackMixer(int inputCount) {
    return std::make_unique<FogSettingsPlayableMixerBehaviour>(_clips, inputCount);
}

}  // namespace Borea
