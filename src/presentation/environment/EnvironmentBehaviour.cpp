/*
 * Applies a locality's look, sets up the weather with it, and then keeps the snow in step with
 * whether the character is in a building.
 */
#include "presentation/environment/EnvironmentBehaviour.h"

#include "engine/scene/Fields.h"
#include "model/world/World.h"
#include "presentation/environment/WeatherBehaviour.h"

namespace Borea {
namespace {

bool IsCharacterInside(const World& world) {
    // Also false when the world has no character, and the snow is then rendered.
    return world.Character && world.Character->Building;
}

}  // namespace

void EnvironmentBehaviour::Describe(Fields& field) {
    StoreBehaviour::Describe(field);
    field.Required("settings", _settings);
}

void EnvironmentBehaviour::Initialize(WorldStore store, Ref<WeatherBehaviour> weather) {
    // Stored before the base call, because OnInitialized needs the weather.
    _weather = std::move(weather);
    StoreBehaviour::Initialize(std::move(store));
}

void EnvironmentBehaviour::OnInitialized() {
    _settings.Apply();
    _weather->Initialize(_settings.WithSnow, _settings.LightColor);
    Observe(IsCharacterInside).Subscribe(this, [this](bool isInside) { _weather->RenderSnow(!isInside); });
}

}  // namespace Borea
