/*
 * Converts between world positions, screen pixels and an object's own units for one canvas space.
 * In the world it goes through the main camera's viewpoint, fetched once at construction; on the
 * screen there is no camera, and world positions are pixels already. The other methods build on
 * Project and RayThrough, which make that choice.
 */
#include "engine/ui/CanvasView.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"

namespace Engine {
namespace {

/// The part of the screen's height by which a canvas' content may reach beyond its rectangle.
constexpr float Overhang = 0.25f;
/// A screen canvas is looked at along z, from in front of anything on it.
constexpr float ScreenEyeDepth = -1000;

}  // namespace

// The camera's initialiser reads _inWorld, so that member must be declared before _camera.
CanvasView::CanvasView(CanvasSpace space)
    : _screen(App().Instance<Screen>().Size()),
      _inWorld(space != CanvasSpace::Screen),
      _camera(_inWorld ? WorldViewpoint() : std::nullopt) {}

CanvasView CanvasView::Of(const SceneObject& object) {
    const Ref<Canvas> root = Canvas::RootOf(object);
    // An object under no canvas is treated as being on the screen.
    return CanvasView(root ? root->Space() : CanvasSpace::Screen);
}

std::optional<Viewpoint> CanvasView::WorldViewpoint() {
    const Ref<Camera> camera = Camera::Main();
    return camera ? std::optional(camera->View()) : std::nullopt;
}

Vector3 CanvasView::Project(Vector3 world) const {
    if (!_camera) return world.WithZ(0);
    const Vector3 viewport = _camera->WorldToViewport(world);
    return AtDepth(viewport.XY() * _screen, viewport.Z);
}

PointerRay CanvasView::RayThrough(Vector2 pixel) const {
    if (!_camera) return {AtDepth(pixel, ScreenEyeDepth), Vector3::Forward};
    // The camera takes the pixel as a fraction of the screen's size.
    return {_camera->Position, _camera->RayThrough({pixel.X / _screen.X, pixel.Y / _screen.Y})};
}

std::optional<Vector2> CanvasView::ToLocal(const SceneObject& object, Vector2 pixel) const {
    return CanvasPlane(object.LocalToWorld()).Meet(RayThrough(pixel));
}

float CanvasView::PixelsPerUnitAt(Vector3 world) const {
    if (!_camera) return 1;
    // On a screen 1920 high, a half extent of 0.5 and a depth of 10 give 192 pixels to the unit.
    // The near distance is the floor, so points at or behind the camera do not divide by zero or
    // turn the result negative.
    return _screen.Y / (2 * _camera->HalfExtent().Y * std::max(Project(world).Z, _camera->Near));
}

bool CanvasView::MaySee(const RectTransform& rectangle) const {
    // Without a camera, Project would take world positions for pixels.
    if (_inWorld && !_camera) return false;
    const auto corners = rectangle.WorldCorners();
    const Vector3 middle = (corners[0] + corners[2]) / 2;
    const Vector3 seen = Project(middle);
    // A circle through the corners covers the rectangle however it is turned; a screen 1920 high
    // adds 480 pixels to it.
    const float reach = Distance(middle, corners[0]) * PixelsPerUnitAt(middle) + _screen.Y * Overhang;
    // Negative insets widen the screen by the reach, so testing the middle alone is enough. A
    // negative depth is behind the camera.
    return seen.Z >= 0 && Insets{-reach, -reach, -reach, -reach}.Shrink(Rect::Between({}, _screen)).Contains(seen.XY());
}

}  // namespace Engine
