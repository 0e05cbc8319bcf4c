/*
 * Copies the source's shot to its object's pose and the camera's field of view while enabled.
 */
#include "engine/animation/cameras/CameraDriver.h"

#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {

void CameraDriver::Describe(Fields& fields) {
    fields.Optional("source", _source);
    // Drive relies on this check and uses the Camera without testing for it.
    if (fields.IsReading() && !Owner().GetComponent<Camera>())
        throw ContentError("a CameraDriver needs a Camera beside it");
}

void CameraDriver::OnEnable() {
    _tick = App().Add(Phase::Cameras, [this] { Drive(); });
}

void CameraDriver::Drive() {
    const auto shot = _source ? _source->Shot() : std::nullopt;
    // Without a shot, the last pose and field of view stay.
    if (!shot) return;
    Owner().SetPosition(shot->Position);
    Owner().SetRotation(shot->Rotation);
    Owner().GetComponent<Camera>()->SetFieldOfView(shot->FieldOfView);
}

}  // namespace Engine
