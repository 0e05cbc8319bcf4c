#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace Engine {

class AnimatorMachine;
class FieldValue;
class Rig;
struct AnimatorController;

/// In a template, the name of an animator or a clip: "People/Figure".
using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;
void ReadField(const FieldValue& value, AnimatorControllerRef& out);

/// Plays a controller's clips on its object and those below. Being disabled takes it back to its first states; its
/// parameters stay. A parameter or state that the controller lacks is ignored, with one warning.
class Animator final : public Component {
public:
    void Describe(Fields& fields) override;

    const AnimatorControllerRef& Controller() const { return _controller; }
    /// Puts the objects back at rest and starts afresh. Call it again after replacing objects that the clips move.
    void SetController(AnimatorControllerRef controller);

    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value) { SetFloat(name, value); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);

    /// A trigger stays set until a transition uses it.
    void SetTrigger(std::string_view name) { SetFloat(name, 1); }
    void ResetTrigger(std::string_view name) { SetFloat(name, 0); }
    void ResetAllAnimatorTriggers();
    bool HasParameter(std::string_view name) const;

    /// Starts the state at that phase, without a cross-fade, in whichever layer has it.
    void Play(std::string_view state, float phase = 0);
    /// The state that plays or is fading in. Empty without a controller.
    std::string_view CurrentState(int layer = 0) const;

    void SetSpeed(float speed) { _speed = speed; }

    /// What happens each frame. With 0 seconds it takes the transitions that are due and shows the pose at once.
    void Advance(float seconds);

    /// Undoes the pose until the next advance.
    void ShowRestPose();

private:
    friend class AnimatorRunner;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Tick();
    /// False once ticking would change nothing until something is set or played.
    bool NeedsTicks() const;
    /// Has it ticked again if it may have work now.
    void WakeIfNeeded();
    void Run(float seconds, bool isSeen);
    bool IsSeen() const;
    void Bind();
    void WarnOnce(std::string_view kind, std::string_view name);

    AnimatorControllerRef _controller;
    float _speed = 1;
    bool _isUnscaled = false;
    /// Shared, so that an advance can finish although what it set off changed the controller.
    std::shared_ptr<AnimatorMachine> _machine;
    std::shared_ptr<Rig> _rig;
    /// Its place among the enabled animators; 0 while disabled.
    std::uint64_t _serial = 0;
    /// Whether it is ticked each frame.
    bool _isAwake = false;
    std::set<std::string, std::less<>> _unknownNames;
};

}  // namespace Engine
