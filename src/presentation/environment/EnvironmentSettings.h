#pragma once

#include <string_view>

#include "engine/render/RenderSettings.h"
#include "framework/Framework.h"

namespace Engine {
class FieldValue;
}

namespace Borea {

/// The light and the air of a locality: the file `content/environments/<name>.json`.
struct EnvironmentSettings {
    static EnvironmentSettings Load(std::string_view name);

    void Describe(Fields& field);

    /// Sets the sun, if the scene has one, and the sky, the ambient light and the fog.
    void Apply() const;

    bool WithSnow = false;
    Quaternion LightQuaternion;
    Color LightColor;
    float LightIntensity = 0.5f;
    float ShadowStrength = 0.9f;
    Color RealtimeShadowColor;
    Color AmbientColor = RenderSettings{}.Ambient;
    Sky Skybox;
    Engine::Fog Fog;
};

/// The name of the file.
void ReadField(const FieldValue& value, EnvironmentSettings& out);

}  // namespace Borea
