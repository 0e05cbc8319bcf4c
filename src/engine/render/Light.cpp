/*
 * Feeds two kinds of light to the renderer by different routes. Enabled directional lights wait in
 * a list kept by the application, from which the oldest is picked as the sun; point lights
 * register as renderers and add themselves to the draw list with a wavering intensity.
 */
#include "engine/render/Light.h"

#include "engine/render/ColorProperty.h"
#include "engine/render/recipes/Noise.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

struct EnabledSuns {
    std::vector<Light*> OldestFirst;
};

std::vector<Light*>& Suns() {
    return App().Instance<EnabledSuns>().OldestFirst;
}

}  // namespace

Ref<Light> Light::FindDirectional() {
    return Suns().empty() ? nullptr : Suns().front();
}

void Light::Describe(Fields& field) {
    field("type", _type);
    field("color", _color);
    field("intensity", _intensity);
    field("range", _range);
    field("shadowStrength", _shadowStrength);
    field("flicker", _flicker);
}

void Light::SetRange(float range) {
    _range = range;
    InvalidateBounds();
}

void Light::Submit(DrawList& list) const {
    constexpr double FlickersPerSecond = 7;
    const Vector3 position = Owner().Position();
    // Wrapping in double before narrowing keeps the fraction fine enough for smooth flicker
    // however long the game has run; the cycle restarts after about 585 seconds.
    const auto moment = static_cast<float>(std::fmod(GameTime().Now * FlickersPerSecond, 4096));
    const float intensity = _intensity * (1 + _flicker * SmoothNoise(moment, position.X + position.Z, 0));
    if (intensity > 0 && _range > 0) list.Add(PointLight{position, _range, _color, intensity});
}

AnimatedProperty Light::FindAnimatedProperty(std::string_view name) {
    if (name == "intensity") return AnimatedProperty::Of(_intensity);
    if (name == "range") return {[this] { return _range; }, [this](float range) { SetRange(range); }};
    return ColorProperty(_color, name);
}

void Light::OnEnable() {
    // The type chosen here decides the route, so changing it while enabled would leave the light
    // registered the old way.
    if (_type == LightType::Directional) {
        Suns().push_back(this);
    } else {
        Renderer::OnEnable();
    }
}

void Light::OnDisable() {
    // For a point light this finds nothing to erase.
    std::erase(Suns(), this);
    Renderer::OnDisable();
}

}  // namespace Engine
