#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/Enum.h"
#include "engine/animation/AnimationClip.h"

namespace Engine {

BOREA_ENUM(AnimatorParameterType, Bool, Int, Float, Trigger);

struct AnimatorParameter {
    std::string Name;
    AnimatorParameterType Type = AnimatorParameterType::Bool;
    float Default = 0;
};

/// Tests on an animator's parameters that must all pass. Parameters of every type are held as floats.
struct AnimatorCondition {
    enum class Comparison { Equal, NotEqual, Less, Greater };

    struct Test {
        int Parameter = 0;
        Comparison Is = Comparison::NotEqual;
        float Value = 0;
    };

    std::vector<Test> Tests;

    bool Holds(std::span<const float> parameters) const;
};

struct AnimatorTransition {
    /// Absent for the layer's base state of the moment.
    std::optional<int> Target;
    /// Without tests, the transition is taken when the state's clip ends.
    AnimatorCondition Condition;
    /// Seconds; absent for the target's own.
    std::optional<float> Fade;
};

struct AnimatorState {
    /// A clip, by its index in the controller, and the value of the blend parameter at which it plays alone.
    struct Motion {
        int Clip = 0;
        float Threshold = 0;
    };

    std::string Name;
    /// In rising order of threshold. With none, the layers below show through.
    std::vector<Motion> Motions;
    std::optional<int> BlendParameter;
    /// The float that sets the phase, in place of time.
    std::optional<int> ScrubParameter;
    float Speed = 1;
    /// Seconds of cross-fade on entering.
    float Fade = 0;
    /// Makes this the layer's base state for as long as it holds, unless an earlier state's does too.
    std::optional<AnimatorCondition> While;
    std::vector<AnimatorTransition> Transitions;
};

/// States of which one plays at a time. A layer overrides the channels that it drives, or adds to them.
struct AnimatorLayer {
    std::string Name;
    bool IsAdditive = false;
    /// The first is the base state while no other claims that.
    std::vector<AnimatorState> States;
    /// Taken from whatever state plays.
    std::vector<AnimatorTransition> Interrupts;

    std::optional<int> FindState(std::string_view name) const;
    int BaseState(std::span<const float> parameters) const;
};

/// What an animator plays, and when. Shared and immutable.
struct AnimatorController {
    std::string Name;
    std::vector<AnimatorParameter> Parameters;
    std::vector<AnimatorLayer> Layers;
    std::vector<std::shared_ptr<const AnimationClip>> Clips;
    /// Metres. When set, the pose is worked out only while a sphere of this size around the object can be seen.
    std::optional<float> CullRadius;
    /// Starts at a random phase, so that a crowd does not move in step.
    bool IsStaggered = false;

    /// A controller with one state, named like the clip without its file.
    static AnimatorController Playing(std::shared_ptr<const AnimationClip> clip);

    std::optional<int> FindParameter(std::string_view name) const;
};

}  // namespace Engine
