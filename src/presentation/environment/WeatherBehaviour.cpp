/*
 * Plays and stops the snow and freezing particles, and fades the light between the stored sun
 * colour and the freezing one. Initialize comes first, since both Render methods read what it
 * stores.
 */
#include "presentation/environment/WeatherBehaviour.h"

#include "engine/render/Light.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"

namespace Borea {

void WeatherBehaviour::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("light", _light);
    field("snow", _snowVfx);
    field("freezing", _freezingVfx);
}

void WeatherBehaviour::Initialize(bool withSnow, Color lightColor) {
    _withSnow = withSnow;
    _lightColor = lightColor;
}

void WeatherBehaviour::RenderSnow(bool isEnable) {
    _withSnow&& isEnable ? _snowVfx->Play() : _snowVfx->Stop();
}

void WeatherBehaviour::RenderFreezing(bool isEnable) {
    // Ends a fade still under way, so two do not write the light's colour at once; the new one
    // starts from the colour reached so far.
    Tweens::Kill(_light);
    Tweens::Value(_light, _light->Color(), isEnable ? FreezingLightColor : _lightColor,
                  isEnable ? ShowDuration : HideDuration, [light = _light](Color color) { light->SetColor(color); })
        .SetEase(Ease::InQuart);
    _snowVfx->SetWindEnabled(isEnable);
    isEnable ? _freezingVfx->Play() : _freezingVfx->Stop();
}

}  // namespace Borea
