#pragma once

#include "presentation/environment/EnvironmentSettings.h"
#include "world/store/StoreBehaviour.h"

namespace Borea {

class WeatherBehaviour;

/// Gives the scene its locality's look, and stops the snow while the character is in a building.
class EnvironmentBehaviour final : public StoreBehaviour {
public:
    void Describe(Fields& field) override;

    void Initialize(WorldStore store, Ref<WeatherBehaviour> weather);

    const EnvironmentSettings& Look() const { return _settings; }

private:
    void OnInitialized() override;

    EnvironmentSettings _settings;
    Ref<WeatherBehaviour> _weather;
};

}  // namespace Borea
