#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/animation/cameras/ICameraSource.h"
#include "engine/scene/Component.h"

namespace Engine {

class Animator;

/// Shows the child camera that is named like the state of the animator on its object, and flies from one to the next.
class StateDrivenCamera final : public Component, public ICameraSource {
public:
    void Describe(Fields& fields) override;

    /// Seconds of the flight to that child camera; 0 when none is set.
    float BlendTimeTo(std::string_view camera) const;

    std::optional<CameraShot> Shot() override;

private:
    void Awake() override;

    std::map<std::string, float, std::less<>> _blendTimes;
    Ref<Animator> _animator;
    std::string _liveName;
    Ref<ICameraSource> _live;
    std::optional<CameraShot> _lastShot;
    /// Where the flight began, and when.
    std::optional<CameraShot> _departure;
    double _departedAt = 0;
};

}  // namespace Engine
