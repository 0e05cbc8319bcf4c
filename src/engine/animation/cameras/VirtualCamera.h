#pragma once

#include <cstdint>

#include "engine/animation/cameras/ICameraSource.h"
#include "engine/scene/Component.h"
#include "engine/scene/IAnimatable.h"

namespace Engine {

/// A point of view that follows one object and looks at another. Without them it keeps its own object's pose.
class VirtualCamera final : public Component, public ICameraSource, public IAnimatable {
public:
    void Describe(Fields& fields) override;

    const Ref<SceneObject>& Follow() const { return _follow; }
    void SetFollow(Ref<SceneObject> target) { _follow = std::move(target); }
    const Ref<SceneObject>& LookAt() const { return _lookAt; }
    void SetLookAt(Ref<SceneObject> target) { _lookAt = std::move(target); }

    /// From the followed object, along the world's axes.
    Vector3 FollowOffset() const { return _followOffset; }
    void SetFollowOffset(Vector3 offset) { _followOffset = offset; }

    /// For each axis, the seconds it takes to all but catch up. 0 snaps.
    Vector3 Damping() const { return _damping; }
    void SetDamping(Vector3 damping) { _damping = damping; }

    /// The strength of the shake: 0 is none, 1 about half a degree.
    float AmplitudeGain() const { return _amplitudeGain; }
    void SetAmplitudeGain(float gain) { _amplitudeGain = gain; }

    /// Makes the next shot jump to the target, undamped.
    void InvalidatePreviousState() { _trackedFrame.reset(); }

    std::optional<CameraShot> Shot() override;

    /// "fieldOfView" and "shake".
    AnimatedProperty FindAnimatedProperty(std::string_view name) override;

private:
    void Track();
    Quaternion Shake() const;

    Ref<SceneObject> _follow;
    Ref<SceneObject> _lookAt;
    Vector3 _followOffset;
    Vector3 _lookAtOffset;
    Vector3 _damping;
    float _fieldOfView = 40;
    float _amplitudeGain = 0;
    /// The damped place of the followed object.
    Vector3 _anchor;
    std::optional<std::int64_t> _trackedFrame;
};

}  // namespace Engine
