/*
 * Keeps the enabled cameras in one list per application, from which the main one is picked, and
 * derives views from the owner's pose, the lens and the screen. Views are computed on each call;
 * only the frustum is cached.
 */
#include "engine/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

struct EnabledCameras {
    std::vector<Camera*> NewestFirst;
};

std::vector<Camera*>& Cameras() {
    return App().Instance<EnabledCameras>().NewestFirst;
}

}  // namespace

Ref<Camera> Camera::Main() {
    // `max` returns the first of equals, so with the newest in front the last enabled wins a tie.
    return Cameras().empty() ? nullptr : std::ranges::max(Cameras(), {}, &Camera::_priority);
}

void Camera::Describe(Fields& field) {
    field("fieldOfView", _fieldOfView);
    field("near", _near);
    field("far", _far);
    field("priority", _priority);
}

void Camera::SetDepthRange(float nearest, float farthest) {
    _near = nearest;
    _far = farthest;
}

float Camera::ShownFieldOfView(float degrees, float width, float height) {
    const float aspect = width / std::max(height, 1.f);
    // A width of zero leaves here too, before the division by `aspect`.
    if (aspect >= NarrowestFullAspect || aspect <= 0) return degrees;
    // The half height grows as the screen narrows: 60 degrees at 500 by 1000 gives 0.577 * 0.5625
    // / 0.5 = 0.65, so about 66 degrees.
    const float halfHeight = std::tan(degrees * DegreesToRadians / 2) * NarrowestFullAspect / aspect;
    return 2 * std::atan(halfHeight) * RadiansToDegrees;
}

Viewpoint Camera::View() const {
    const Screen& screen = App().Instance<Screen>();
    const float shown =
        ShownFieldOfView(_fieldOfView, static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
    return {Owner().Position(), Owner().Rotation(), shown, _near, _far, screen.Width(), screen.Height()};
}

const Frustum& Camera::ViewFrustum() const {
    const Screen& screen = App().Instance<Screen>();
    // Must hold everything that `View()` reads, or a change would leave a stale frustum.
    const Seen seen{Owner().PoseVersion(), _fieldOfView, _near, _far, screen.Width(), screen.Height()};
    if (!_frustum || seen != _seen) {
        _frustum.emplace(View());
        _seen = seen;
    }
    return *_frustum;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector2 size = App().Instance<Screen>().Size();
    // Z is multiplied by 1, so it stays a depth in metres.
    return WorldToViewportPoint(point) * Vector3{size.X, size.Y, 1};
}

void Camera::OnEnable() {
    Cameras().insert(Cameras().begin(), this);
}

void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

}  // namespace Engine
