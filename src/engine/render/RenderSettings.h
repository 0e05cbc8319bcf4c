#pragma once

#include "base/Enum.h"
#include "base/Math.h"

namespace Engine {

class Fields;

BOREA_ENUM(FogMode, Linear, Exponential, ExponentialSquared);

BOREA_ENUM(RenderQuality, Low, Medium, High);

/// Haze by distance from the camera. Linear fog uses the two distances, the other modes the density.
struct Fog {
    bool Enabled = false;
    Base::Color Color = Base::Color::Rgb(0xA0B8E6);
    FogMode Mode = FogMode::Linear;
    float Density = 0.02f;
    float Start = 26;
    float End = 70;

    /// The linear slope and offset, the exponential density and the squared density; the unused ones have no effect.
    std::array<float, 4> Terms() const;
    /// From 1, for a clear view at that distance, to 0.
    float ClearnessAt(float distance) const;

    void Describe(Fields& field);
    bool operator==(const Fog&) const = default;
};

/// What is seen where there is nothing else: one colour up to the horizon, blending into another overhead.
struct Sky {
    Base::Color Horizon = Base::Color::Rgb(0xA0B8E6);
    Base::Color Zenith = Base::Color::Rgb(0x6C8FD0);

    void Describe(Fields& field);
    bool operator==(const Sky&) const = default;
};

/// The light and the air of the whole scene: `App().Instance<RenderSettings>()`.
struct RenderSettings {
    /// The light that comes from the sky; the sun's is added to it.
    Base::Color Ambient = Base::Color::Rgb(0x8CA8E0);
    /// Multiplies what lies in shadow.
    Base::Color ShadowColor = Base::Color::White;
    Engine::Sky Sky;
    Engine::Fog Fog;
    RenderQuality Quality = RenderQuality::High;
};

}  // namespace Engine
