/*
 * Loads a locality's look from a named JSON file and writes it to the scene's light and render
 * settings. Loading and applying are separate steps, so Load alone changes nothing in the scene.
 */
#include "presentation/environment/EnvironmentSettings.h"

#include "base/Format.h"
#include "engine/render/Light.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "presentation/environment/DataAsset.h"

namespace Borea {

EnvironmentSettings EnvironmentSettings::Load(std::string_view name) {
    EnvironmentSettings settings;
    // The name "north" would read "environments/north.json".
    ReadDataAsset(Format("environments/{0}.json", name), [&](Fields& field) { settings.Describe(field); });
    return settings;
}

void ReadField(const FieldValue& value, EnvironmentSettings& out) {
    // The field's text is only a name, so reading this one field opens a second file.
    out = EnvironmentSettings::Load(value.Text());
}

void EnvironmentSettings::Describe(Fields& field) {
    field("withSnow", WithSnow);
    field("lightRotation", LightQuaternion);
    field("lightColor", LightColor);
    field("lightIntensity", LightIntensity);
    field("shadowStrength", ShadowStrength);
    field("shadowColor", RealtimeShadowColor);
    field("ambient", AmbientColor);
    field("sky", Skybox);
    field("fog", Fog);
}

void EnvironmentSettings::Apply() const {
    // Without a directional light the four light values are passed over, and the render settings
    // below are still written.
    if (const Ref<Light> sun = Light::FindDirectional()) {
        sun->Owner().SetRotation(LightQuaternion);
        sun->SetColor(LightColor);
        sun->SetIntensity(LightIntensity);
        sun->SetShadowStrength(ShadowStrength);
    }
    RenderSettings& scene = App().Instance<RenderSettings>();
    scene.Sky = Skybox;
    scene.Ambient = AmbientColor;
    scene.ShadowColor = RealtimeShadowColor;
    scene.Fog = Fog;
}

}  // namespace Borea
