/*
 * Joins a controller to a scene object: an AnimatorMachine works out which states play, and a Rig
 * puts their pose on the nodes. Setting a controller replaces both; the machine is made at once,
 * the rig only when the component is awake or first advanced. The runner's tick and Advance meet
 * in Run, which moves the machine, shows the pose and then sends the events. An animator at rest
 * is not ticked, so whatever may give it work, such as a new parameter value, ends in
 * WakeIfNeeded.
 */
#include "engine/animation/Animator.h"

#include <fmt/format.h>

#include "base/Random.h"
#include "engine/animation/AnimationEvents.h"
#include "engine/animation/AnimationLibrary.h"
#include "engine/animation/AnimatorMachine.h"
#include "engine/animation/AnimatorRunner.h"
#include "engine/animation/Rig.h"
#include "engine/render/Camera.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"

namespace Engine {

void ReadField(const FieldValue& value, AnimatorControllerRef& out) {
    out = value.IsNull() ? nullptr : AnimationLibrary::Current().Controller(value.Text());
}

void Animator::Describe(Fields& fields) {
    std::map<std::string, float> parameters;
    fields("controller", _controller);
    fields("parameters", parameters);
    fields("speed", _speed);
    fields("unscaled", _isUnscaled);
    if (!fields.IsReading() || !_controller) return;

    // The field was filled in directly, so this makes the machine for it; the values below would
    // otherwise have nowhere to go.
    SetController(_controller);
    for (const auto& [name, value] : parameters) {
        if (!HasParameter(name)) throw ContentError(fmt::format("{} has no parameter '{}'", _controller->Name, name));
        SetFloat(name, value);
    }
    // Finds missing nodes while the template can still be named. The rest pose is known only on waking.
    std::ignore = Rig(Owner(), _controller->Clips);
}

void Animator::SetController(AnimatorControllerRef controller) {
    // Comes first because it needs the old rig; without it the objects would keep the old
    // controller's last pose.
    ShowRestPose();
    _controller = std::move(controller);
    _rig.reset();
    _machine.reset();
    if (!_controller) return;

    _machine = std::make_shared<AnimatorMachine>(_controller, _controller->IsStaggered ? SharedRandom::Value() : 0);
    // Before waking, the binding is left to Awake. _isAwake is another matter: whether the
    // animator is ticked.
    if (IsAwake()) Bind();
    WakeIfNeeded();
}

float Animator::GetFloat(std::string_view name) const {
    return HasParameter(name) ? _machine->Parameter(*_controller->FindParameter(name)) : 0;
}

void Animator::SetFloat(std::string_view name, float value) {
    if (!HasParameter(name)) return WarnOnce("parameter", name);
    _machine->SetParameter(*_controller->FindParameter(name), value);
    WakeIfNeeded();
}

void Animator::ResetAllAnimatorTriggers() {
    if (!_controller) return;
    for (const AnimatorParameter& parameter : _controller->Parameters) {
        if (parameter.Type == AnimatorParameterType::Trigger) ResetTrigger(parameter.Name);
    }
}

bool Animator::HasParameter(std::string_view name) const {
    return _controller && _controller->FindParameter(name);
}

void Animator::Play(std::string_view state, float phase) {
    for (int layer = 0; _controller && layer < std::ssize(_controller->Layers); ++layer) {
        // The first layer with the state takes it; later layers with a state of that name are left
        // alone.
        if (const auto index = _controller->Layers[layer].FindState(state)) {
            _machine->Play(layer, *index, phase);
            return WakeIfNeeded();
        }
    }
    WarnOnce("state", state);
}

std::string_view Animator::CurrentState(int layer) const {
    return _machine ? _machine->CurrentState(layer).Name : std::string_view();
}

void Animator::Advance(float seconds) {
    if (!_machine) return;
    Run(seconds, true);
    WakeIfNeeded();
}

void Animator::ShowRestPose() {
    if (const auto rig = _rig) rig->Apply(rig->RestPose());
}

void Animator::Awake() {
    if (_controller && !_rig) Bind();
    WakeIfNeeded();
}

void Animator::OnEnable() {
    AnimatorRunner::Current().Enable(*this);
}

void Animator::OnDisable() {
    AnimatorRunner::Current().Disable(*this);
    if (_machine) _machine->Restart();
}

bool Animator::NeedsTicks() const {
    // A rig is made only where there is a machine and is dropped with it, so this test covers
    // both.
    return _rig && !_machine->IsAtRest();
}

void Animator::WakeIfNeeded() {
    if (_serial && !_isAwake && NeedsTicks()) AnimatorRunner::Current().Wake(*this);
}

void Animator::Tick() {
    if (!NeedsTicks()) return;
    Run(_speed * (_isUnscaled ? GameTime().UnscaledDelta : GameTime().Delta), IsSeen());
}

void Animator::Run(float seconds, bool isSeen) {
    if (!_rig) Bind();
    const auto machine = _machine;
    const auto rig = _rig;
    // These are bare pointers. The local machine holds the controller, and so the clips that the
    // events come from, even if a listener sets another controller.
    const std::vector<const AnimationEvent*> events = machine->Advance(seconds);
    // Listeners may read the pose, and a pose at rest is not worked out again.
    if (isSeen || !events.empty() || machine->IsAtRest()) machine->Pose(*rig);
    for (const AnimationEvent* event : events) {
        if (IsAlive()) SendAnimationEvent(Owner(), *event);
    }
}

bool Animator::IsSeen() const {
    if (!_controller->CullRadius) return true;
    const Ref<Camera> camera = Camera::Main();
    // The sphere is tested as the box around it: a radius of 1.5 gives 3 along each axis.
    const Bounds reach = Bounds::Around(Owner().Position(), Vector3::One * (2 * *_controller->CullRadius));
    return !camera || camera->ViewFrustum().Touches(reach);
}

void Animator::Bind() {
    _rig = std::make_shared<Rig>(Owner(), _controller->Clips);
}

void Animator::WarnOnce(std::string_view kind, std::string_view name) {
    if (!_unknownNames.emplace(name).second) return;
    Console::Warning(fmt::format("The animator of {} has no {} '{}'", Owner().Path(), kind, name));
}

}  // namespace Engine
