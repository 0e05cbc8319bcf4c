#pragma once

#include "framework/injection/InjectContextBehaviour.h"

namespace Engine {
class Light;
class ParticleSystem;
}  // namespace Engine

namespace Borea {

/// The falling snow, and the cold that sets in away from the bonfire.
class WeatherBehaviour final : public InjectContextBehaviour {
public:
    /// Seconds that the cold takes to come and to go.
    static constexpr float ShowDuration = 1.5f;
    static constexpr float HideDuration = 0.5f;
    static constexpr Color FreezingLightColor{0.45f, 0.76f, 1, 1};

    void Describe(Fields& field) override;

    /// Whether the locality has snow at all, and the colour of its sun.
    void Initialize(bool withSnow, Color lightColor);

    void RenderSnow(bool isEnable);
    /// Turns the light blue and sets the snow drifting.
    void RenderFreezing(bool isEnable);

private:
    Ref<Light> _light;
    Ref<ParticleSystem> _snowVfx;
    Ref<ParticleSystem> _freezingVfx;
    bool _withSnow = false;
    Color _lightColor;
};

}  // namespace Borea
