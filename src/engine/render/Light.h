#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/IAnimatable.h"

namespace Engine {

BOREA_ENUM(LightType, Point, Directional);

/// A fire or a lamp, or the sun, which shines along its object's +z and alone casts shadows.
class Light : public Renderer, public IAnimatable {
public:
    /// The sun: the first directional light that was enabled and still is. May be unset.
    static Ref<Light> FindDirectional();

    void Describe(Fields& field) override;

    LightType Type() const { return _type; }
    /// Only while the light is not enabled.
    void SetType(LightType type) { _type = type; }
    Base::Color Color() const { return _color; }
    void SetColor(Base::Color color) { _color = color; }
    float Intensity() const { return _intensity; }
    void SetIntensity(float intensity) { _intensity = intensity; }
    /// Metres at which a point light has faded out.
    float Range() const { return _range; }
    void SetRange(float range);
    float ShadowStrength() const { return _shadowStrength; }
    void SetShadowStrength(float strength) { _shadowStrength = strength; }

    Sunlight AsSun() const { return {Owner().Forward(), _color * _intensity, _shadowStrength}; }

    Bounds WorldBounds() const override { return Bounds::Around(Owner().Position(), Vector3::One * (2 * _range)); }
    void Submit(DrawList& list) const override;
    /// "r", "g", "b", "intensity" and "range".
    AnimatedProperty FindAnimatedProperty(std::string_view name) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    LightType _type = LightType::Point;
    Base::Color _color = Base::Color::Rgb(0xFFA845);
    float _intensity = 1;
    float _range = 5;
    float _shadowStrength = 0.9f;
    /// The share by which a point light's intensity wavers.
    float _flicker = 0;
};

}  // namespace Engine
