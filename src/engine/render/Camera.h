#pragma once

#include <cstdint>
#include <optional>

#include "engine/render/Frustum.h"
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

    /// Its pose and lens, with the size of the screen. On a screen narrower than 9:16 it sees more above and below, so
    /// that it shows as much across as it would there: what stands beside the character stays on the screen.
    Viewpoint View() const;
    /// The vertical angle, in degrees, that a lens of `degrees` shows on a screen of that size.
    static float ShownFieldOfView(float degrees, float width, float height);
    static constexpr float NarrowestFullAspect = 9.f / 16;
    /// What `View()` sees, made again only once the pose, the lens or the screen has changed.
    const Frustum& ViewFrustum() const;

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

    /// The view that `_frustum` was made from, with the pose's version.
    struct Seen {
        std::uint32_t PoseVersion = 0;
        float FieldOfView = 0;
        float Near = 0;
        float Far = 0;
        int Width = 0;
        int Height = 0;

        bool operator==(const Seen&) const = default;
    };
    mutable Seen _seen;
    mutable std::optional<Frustum> _frustum;
};

}  // namespace Engine
