/*
 * Overwrites the application's shared `RenderSettings` with its own described values at each
 * enabling.
 */
#include "engine/render/Atmosphere.h"

#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {

void Atmosphere::Describe(Fields& field) {
    field("ambient", _settings.Ambient);
    field("shadowColor", _settings.ShadowColor);
    field("sky", _settings.Sky);
    field("fog", _settings.Fog);
}

void Atmosphere::OnEnable() {
    RenderSettings& current = App().Instance<RenderSettings>();
    // `Quality` is not a described field, so the current one is carried over.
    _settings.Quality = current.Quality;
    current = _settings;
}

}  // namespace Engine
