#pragma once

#include "engine/render/Viewpoint.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Shows the scene from its object, looking along +z.
class Camera : public Component {
public:
    /// The one that is drawn: of the enabled cameras with the highest priority, the last enabled. May be unset.
    static Ref<Camera> Main();

    void Describe(Fields& field) override;

    /// Vertical, in degrees.
    float FieldOfView() const { return _fieldOfView; }
    void SetFieldOfView(float degrees) { _fieldOfView = degrees; }
    void SetDepthRange(float nearest, float farthest);
    void SetPriority(int priority) { _priority = priority; }

    /// Its pose and lens, with the size of the screen.
    Viewpoint View() const;

    /// From the lower left, 0 to 1 or in pixels. Z is the depth in metres, negative behind the camera.
    Vector3 WorldToViewportPoint(Vector3 point) const { return View().WorldToViewport(point); }
    Vector3 WorldToScreenPoint(Vector3 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _fieldOfView = Viewpoint{}.FieldOfView;
    float _near = Viewpoint{}.Near;
    float _far = Viewpoint{}.Far;
    int _priority = 0;
};

}  // namespace Engine
