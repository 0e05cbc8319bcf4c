/*
 * Picks the child camera by the animator's current state and eases from the last view to it.
 * Changes of state are noticed only when a shot is asked for.
 */
#include "engine/animation/cameras/StateDrivenCamera.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Ease.h"

namespace Engine {

void StateDrivenCamera::Describe(Fields& fields) {
    fields("blends", _blendTimes);
    if (!fields.IsReading()) return;

    if (!Owner().GetComponent<Animator>()) throw ContentError("a StateDrivenCamera needs an Animator beside it");
    for (const auto& [name, seconds] : _blendTimes) {
        if (!Owner().Find(name)) throw ContentError("blends: there is no child camera '" + name + "'");
    }
}

float StateDrivenCamera::BlendTimeTo(std::string_view camera) const {
    const auto found = _blendTimes.find(camera);
    return found == _blendTimes.end() ? 0 : found->second;
}

std::optional<CameraShot> StateDrivenCamera::Shot() {
    if (_animator && _animator->CurrentState() != _liveName) {
        _liveName = _animator->CurrentState();
        const Ref<SceneObject> child = Owner().Find(_liveName);
        _live = child ? child->GetComponent<ICameraSource>() : nullptr;
        // The last view may itself be part of a flight, so a change on the way departs from there
        // without a jump.
        _departure = _lastShot;
        // Dated one frame back so that the flight moves at once: with a blend of 0.5 seconds and a
        // frame of 0.1, the first fraction is 0.2, before easing.
        _departedAt = GameTime().Now - GameTime().Delta;
    }
    const auto shot = _live ? _live->Shot() : std::nullopt;
    // The last view is kept, and a later state with a camera departs from it.
    if (!shot) return std::nullopt;

    const auto flown = static_cast<float>(GameTime().Now - _departedAt);
    const float flight = BlendTimeTo(_liveName);
    return _lastShot =
               _departure && flown < flight ? Blend(*_departure, *shot, Eased(Ease::InOutSine, flown / flight)) : shot;
}

void StateDrivenCamera::Awake() {
    _animator = Owner().GetComponent<Animator>();
}

}  // namespace Engine
