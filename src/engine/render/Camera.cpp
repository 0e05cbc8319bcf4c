#include "engine/render/Camera.h"

#include <algorithm>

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

Viewpoint Camera::View() const {
    const Screen& screen = App().Instance<Screen>();
    return {Owner().Position(), Owner().Rotation(), _fieldOfView, _near, _far, screen.Width(), screen.Height()};
}

const Frustum& Camera::ViewFrustum() const {
    const Screen& screen = App().Instance<Screen>();
    const Seen seen{Owner().PoseVersion(), _fieldOfView, _near, _far, screen.Width(), screen.Height()};
    if (!_frustum || seen != _seen) {
        _frustum.emplace(View());
        _seen = seen;
    }
    return *_frustum;
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
    const Vector2 size = App().Instance<Screen>().Size();
    return WorldToViewportPoint(point) * Vector3{size.X, size.Y, 1};
}

void Camera::OnEnable() {
    Cameras().insert(Cameras().begin(), this);
}

void Camera::OnDisable() {
    std::erase(Cameras(), this);
}

}  // namespace Engine
