#include "engine/animation/cameras/VirtualCamera.h"

#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {
namespace {

/// The share of the way that is left after the damping time.
constexpr float DampingResidue = 0.01f;
constexpr float ShakeDegrees = 0.5f;

/// Two waves that never fall into step, within -1 to 1.
float Tremor(double time, double hertz) {
    const double angle = 2 * Pi * hertz * time;
    return static_cast<float>(0.65 * std::sin(angle) + 0.35 * std::sin(1.73 * angle + 1));
}

}  // namespace

void VirtualCamera::Describe(Fields& fields) {
    fields.Optional("follow", _follow);
    fields.Optional("lookAt", _lookAt);
    fields("followOffset", _followOffset);
    fields("lookAtOffset", _lookAtOffset);
    fields("damping", _damping);
    fields("fieldOfView", _fieldOfView);
    fields("shake", _amplitudeGain);
}

std::optional<CameraShot> VirtualCamera::Shot() {
    if (_trackedFrame != GameTime().Frame) Track();
    return CameraShot{Owner().Position(), Owner().Rotation() * Shake(), _fieldOfView};
}

AnimatedProperty VirtualCamera::FindAnimatedProperty(std::string_view name) {
    if (name == "fieldOfView") return AnimatedProperty::Of(_fieldOfView);
    return name == "shake" ? AnimatedProperty::Of(_amplitudeGain) : AnimatedProperty{};
}

void VirtualCamera::Track() {
    const FrameTime& time = GameTime();
    // A camera that was not shown in the last frame has nothing to glide from.
    const bool glides = std::exchange(_trackedFrame, time.Frame) == time.Frame - 1;
    if (_follow) {
        const Vector3 target = _follow->Position();
        for (int axis = 0; axis < 3; ++axis) {
            const float left = glides && _damping[axis] > 0 ? std::pow(DampingResidue, time.Delta / _damping[axis]) : 0;
            _anchor[axis] = LerpUnclamped(target[axis], _anchor[axis], left);
        }
        Owner().SetPosition(_anchor + _followOffset);
    } else {
        _trackedFrame.reset();
    }
    // Looking at the damped place keeps the picture from swivelling as the target runs ahead.
    if (_lookAt) Owner().LookAt((_lookAt == _follow ? _anchor : _lookAt->Position()) + _lookAtOffset);
}

Quaternion VirtualCamera::Shake() const {
    const double now = GameTime().Now;
    return Quaternion::Euler(Vector3{Tremor(now, 9.1), Tremor(now, 7.3), Tremor(now, 5.7)} *
                             (ShakeDegrees * _amplitudeGain));
}

}  // namespace Engine
