#pragma once

#include <optional>

#include "content/shot/ShotSubject.h"
#include "engine/scene/Application.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Tools {

/// A running engine that draws off-screen, with none of the game's services.
class Stage {
public:
    /// Takes the size and the quality from the request. The assets have to be cooked.
    explicit Stage(const ShotRequest& request);

    /// Instantiates a template without the game's own components, which could not wake here. A template that shows
    /// models is given the sun and the ground that it lacks.
    Engine::Ref<Engine::SceneObject> Show(std::string_view templatePath);

    /// Lets game time pass until it reads `seconds`.
    void RunUntil(float seconds);

    /// Draws through the template's camera, or from where the request and the yaw say.
    Engine::Bitmap Photograph(std::optional<float> yaw);

private:
    void PlaceCamera(float yaw);

    const ShotRequest& _request;
    Engine::Application _app;
    Engine::Ref<Engine::SceneObject> _subject;
    Engine::Ref<Engine::Camera> _camera;
};

}  // namespace Tools
