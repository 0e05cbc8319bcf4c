#pragma once

#include "engine/render/RenderSettings.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Sets the scene's ambient light, sky and fog whenever it is enabled, for scenes where no game code does.
class Atmosphere : public Component {
public:
    void Describe(Fields& field) override;

protected:
    void OnEnable() override;

private:
    RenderSettings _settings;
};

}  // namespace Engine
