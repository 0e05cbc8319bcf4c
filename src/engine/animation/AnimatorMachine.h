#pragma once

#include <memory>
#include <vector>

#include "engine/animation/AnimatorController.h"

namespace Engine {

class Rig;

/// A controller at work: its parameters, the states that play and their cross-fades. It needs no scene.
class AnimatorMachine {
public:
    /// Looping states start at that phase.
    AnimatorMachine(std::shared_ptr<const AnimatorController> controller, float startPhase);

    const AnimatorController& Controller() const { return *_controller; }

    /// Puts every layer back into its first state. The parameters stay.
    void Restart();

    float Parameter(int index) const { return _parameters[index]; }
    void SetParameter(int index, float value);

    const AnimatorState& CurrentState(int layer) const;
    /// Starts a state at once, without a cross-fade.
    void Play(int layer, int state, float phase);

    /// Takes the transitions that are due and lets time pass. Returns the events passed on the way.
    std::vector<const AnimationEvent*> Advance(float seconds);

    /// True while advancing would change nothing.
    bool IsAtRest() const { return _isAtRest; }

    /// Lays the present pose over the rig's rest pose. The rig holds the controller's clips, in their order.
    void Pose(Rig& rig) const;

private:
    struct Playback {
        int State = 0;
        /// How often the state's clip has run.
        float Passes = 0;
        float Fade = 0;
        float Age = 0;

        float Weight() const { return Age < Fade ? Age / Fade : 1; }
    };

    /// The two clips around a blend parameter's value, and the second's share.
    struct Mix {
        int First = 0;
        int Second = 0;
        float Share = 0;
    };

    /// One layer's playbacks, oldest first. The last is current; the others are fading out under it.
    using Stack = std::vector<Playback>;

    Playback Entering(const AnimatorLayer& layer, int state, float fade) const;
    std::optional<AnimatorTransition> DueTransition(const AnimatorLayer& layer, const Playback& current) const;
    std::vector<int> TriggersOf(const AnimatorCondition& condition) const;
    bool TakeTransitions();
    void AdvanceLayer(const AnimatorLayer& layer, Stack& stack, float seconds,
                      std::vector<const AnimationEvent*>& events);
    bool IsStill(const AnimatorLayer& layer, const Stack& stack) const;

    Mix MixOf(const AnimatorState& state) const;
    float LengthOf(const AnimatorState& state) const;
    void Sample(const AnimatorLayer& layer, const Playback& playback, const Rig& rig, std::vector<float>& pose) const;

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<float> _parameters;
    std::vector<Stack> _stacks;
    float _startPhase;
    /// Until the first advance, transitions are cuts: an object appears in the state it was given.
    bool _hasStarted = false;
    bool _isAtRest = false;
    /// False while the transitions' answer cannot have changed since they were last looked at: they depend only on
    /// the parameters, the current states and whether those have played their clips through.
    bool _mayTransition = true;
};

}  // namespace Engine
