/*
 * Runs the layers of a controller and mixes what they play into one pose. Each layer has a stack
 * of playbacks: a transition pushes a new one, which fades in over the older ones until it covers
 * them and they are dropped. Advance takes transitions first, then moves time on and gathers
 * events; Pose only reads the result, so it can be skipped while nobody looks. Two flags save
 * work, _mayTransition and _isAtRest, and whatever changes a parameter or a state from outside
 * must reset both.
 */
#include "engine/animation/AnimatorMachine.h"

#include <algorithm>
#include <utility>

#include "base/Math.h"
#include "engine/animation/Rig.h"

namespace Engine {
namespace {

/// Bounds the work for a parameter that flips every frame.
constexpr size_t MaxPlaybacks = 4;

}  // namespace

AnimatorMachine::AnimatorMachine(std::shared_ptr<const AnimatorController> controller, float startPhase)
    : _controller(std::move(controller)), _stacks(_controller->Layers.size(), Stack(1)), _startPhase(startPhase) {
    for (const AnimatorParameter& parameter : _controller->Parameters) _parameters.push_back(parameter.Default);
    Restart();
}

void AnimatorMachine::Restart() {
    // State 0 is only a starting point: if another state claims the base, the first advance cuts
    // to it.
    for (size_t i = 0; i < _stacks.size(); ++i) _stacks[i] = {Entering(_controller->Layers[i], 0, 0)};
    _hasStarted = _isAtRest = false;
    _mayTransition = true;
}

void AnimatorMachine::SetParameter(int index, float value) {
    // Setting the same value again, even each frame, leaves a machine at rest.
    if (std::exchange(_parameters[index], value) == value) return;
    _isAtRest = false;
    _mayTransition = true;
}

const AnimatorState& AnimatorMachine::CurrentState(int layer) const {
    return _controller->Layers.at(layer).States[_stacks[layer].back().State];
}

void AnimatorMachine::Play(int layer, int state, float phase) {
    _stacks.at(layer) = {{.State = state, .Passes = phase}};
    _isAtRest = false;
    _mayTransition = true;
}

std::vector<const AnimationEvent*> AnimatorMachine::Advance(float seconds) {
    std::vector<const AnimationEvent*> events;
    _isAtRest = !TakeTransitions();
    _hasStarted = true;
    for (size_t i = 0; i < _stacks.size(); ++i) {
        // Asked before time passes: the advance that ends a clip is not yet at rest, so the next
        // one still comes and can take a transition due at the end.
        _isAtRest = _isAtRest && IsStill(_controller->Layers[i], _stacks[i]);
        AdvanceLayer(_controller->Layers[i], _stacks[i], seconds, events);
    }
    return events;
}

void AnimatorMachine::Pose(Rig& rig) const {
    Rig::Pose pose = rig.RestPose();
    Rig::Pose below, next;
    for (size_t i = 0; i < _stacks.size(); ++i) {
        below = pose;
        for (const Playback& playback : _stacks[i]) {
            // Each playback is laid over the layers below, not over the older playback. A state
            // without motions leaves this copy as it is, so entering one fades the layer out.
            next = below;
            Sample(_controller->Layers[i], playback, rig, next);
            Rig::Blend(pose, next, Base::SmoothStep(playback.Weight()));
        }
    }
    rig.Apply(pose);
}

AnimatorMachine::Playback AnimatorMachine::Entering(const AnimatorLayer& layer, int state, float fade) const {
    const auto& motions = layer.States[state].Motions;
    // Only loops take the start phase, as a one-shot clip would lose its beginning. In a blend,
    // the first clip decides.
    const bool loops = !motions.empty() && _controller->Clips[motions.front().Clip]->Loops;
    return {.State = state, .Passes = loops ? _startPhase : 0, .Fade = fade};
}

std::optional<AnimatorTransition> AnimatorMachine::DueTransition(const AnimatorLayer& layer,
                                                                 const Playback& current) const {
    for (const AnimatorTransition& interrupt : layer.Interrupts) {
        if (!interrupt.Condition.Holds(_parameters)) continue;
        // A trigger starts its state again; a lasting condition keeps it.
        if (interrupt.Target != current.State || !TriggersOf(interrupt.Condition).empty()) return interrupt;
        // Ends the whole search: while a lasting interrupt holds for the state that plays, neither
        // later interrupts nor the state's own transitions are looked at.
        return std::nullopt;
    }

    const AnimatorState& state = layer.States[current.State];
    // A state that is neither is not pulled back to the base; an interrupt or one of its own
    // transitions has to lead out.
    const bool isBaseState = current.State == 0 || state.While;
    if (isBaseState && layer.BaseState(_parameters) != current.State) return AnimatorTransition{};
    for (const AnimatorTransition& transition : state.Transitions) {
        const AnimatorCondition& condition = transition.Condition;
        // Holds is true without tests, so that case is told apart first; it would otherwise leave
        // the state at once.
        if (condition.Tests.empty() ? current.Passes >= 1 : condition.Holds(_parameters)) return transition;
    }
    return std::nullopt;
}

std::vector<int> AnimatorMachine::TriggersOf(const AnimatorCondition& condition) const {
    std::vector<int> triggers;
    for (const AnimatorCondition::Test& test : condition.Tests) {
        if (_controller->Parameters[test.Parameter].Type == AnimatorParameterType::Trigger)
            triggers.push_back(test.Parameter);
    }
    return triggers;
}

bool AnimatorMachine::TakeTransitions() {
    if (!std::exchange(_mayTransition, false)) return false;
    bool tookAny = false;
    std::vector<int> spentTriggers;
    for (size_t i = 0; i < _stacks.size(); ++i) {
        const AnimatorLayer& layer = _controller->Layers[i];
        Stack& stack = _stacks[i];
        const auto transition = DueTransition(layer, stack.back());
        if (!transition) continue;

        const int target = transition->Target.value_or(layer.BaseState(_parameters));
        // Beyond the limit the oldest playback goes and the next takes its place at full weight.
        // Left at a weight of 0.5, it would let the layers below show through by half.
        if (stack.size() == MaxPlaybacks) {
            stack.erase(stack.begin());
            stack.front().Fade = 0;
        }
        stack.push_back(
            Entering(layer, target, _hasStarted ? transition->Fade.value_or(layer.States[target].Fade) : 0));
        std::ranges::copy(TriggersOf(transition->Condition), std::back_inserter(spentTriggers));
        tookAny = true;
    }
    // Only now, so that one trigger can move several layers.
    for (const int trigger : spentTriggers) _parameters[trigger] = 0;
    // A state just entered may leave again at once.
    _mayTransition = tookAny;
    return tookAny;
}

void AnimatorMachine::AdvanceLayer(const AnimatorLayer& layer, Stack& stack, float seconds,
                                   std::vector<const AnimationEvent*>& events) {
    // Passing the end of the clip, either way, is what can make an exit time due.
    const auto notePassing = [&](const Playback& playback, float before) {
        if (&playback == &stack.back() && (before >= 1) != (playback.Passes >= 1)) _mayTransition = true;
    };
    for (Playback& playback : stack) {
        const AnimatorState& state = layer.States[playback.State];
        playback.Age += seconds;
        // Scrubbing skips the rest of the loop, so it sends no events.
        if (state.ScrubParameter) {
            const float before = std::exchange(playback.Passes, Base::Clamp01(_parameters[*state.ScrubParameter]));
            notePassing(playback, before);
            continue;
        }
        const float length = LengthOf(state);
        const float before = playback.Passes;
        // In 0.1 seconds at speed 1.5, a clip of 2 seconds gains 0.075 passes. A state without
        // length counts as ended at once.
        playback.Passes = length > 0 ? before + seconds * state.Speed / length : 1;
        notePassing(playback, before);
        if (length <= 0) continue;

        const Mix mix = MixOf(state);
        // Only the weightier clip sends events, so two blended walks do not give each footstep
        // twice.
        const AnimationClip& leading = *_controller->Clips[mix.Share > 0.5f ? mix.Second : mix.First];
        if (&playback == &stack.back())
            std::ranges::copy(leading.EventsBetween(before, playback.Passes), std::back_inserter(events));
        // Only the phase and whether a pass has ended matter; a small number keeps its precision.
        if (playback.Passes >= 2) playback.Passes -= std::floor(playback.Passes) - 1;
    }
    // Looks from the newest down for a playback at full weight, which hides all older ones. base()
    // points one past the one found, hence the - 1 below.
    const auto covering =
        std::find_if(stack.rbegin(), stack.rend(), [](const Playback& playback) { return playback.Weight() >= 1; });
    stack.erase(stack.begin(), covering.base() - 1);
}

bool AnimatorMachine::IsStill(const AnimatorLayer& layer, const Stack& stack) const {
    const AnimatorState& state = layer.States[stack.back().State];
    const auto loops = [this](const AnimatorState::Motion& motion) { return _controller->Clips[motion.Clip]->Loops; };
    if (stack.size() > 1) return false;
    if (state.ScrubParameter) return stack.back().Passes == Base::Clamp01(_parameters[*state.ScrubParameter]);
    return stack.back().Passes >= 1 && std::ranges::none_of(state.Motions, loops);
}

AnimatorMachine::Mix AnimatorMachine::MixOf(const AnimatorState& state) const {
    const auto& motions = state.Motions;
    if (motions.size() == 1) return {motions[0].Clip, motions[0].Clip, 0};

    const float value = _parameters[*state.BlendParameter];
    // Leaving out both ends of the list means that a pair of neighbours is found even for a value
    // outside the thresholds. With thresholds 0, 2 and 6, a value of 3 gives the second and third
    // motions and a share of (3 - 2) / (6 - 2) = 0.25.
    const auto second =
        std::ranges::upper_bound(motions.begin() + 1, motions.end() - 1, value, {}, &AnimatorState::Motion::Threshold);
    const auto first = second - 1;
    return {first->Clip, second->Clip, Base::InverseLerp(first->Threshold, second->Threshold, value)};
}

/// Blended clips keep in step, at a pace between their own.
float AnimatorMachine::LengthOf(const AnimatorState& state) const {
    if (state.Motions.empty()) return 0;
    const Mix mix = MixOf(state);
    // Lengths of 1 and 0.6 seconds with a share of 0.25 give 0.9.
    return Base::Lerp(_controller->Clips[mix.First]->Length, _controller->Clips[mix.Second]->Length, mix.Share);
}

void AnimatorMachine::Sample(const AnimatorLayer& layer, const Playback& playback, const Rig& rig,
                             std::vector<float>& pose) const {
    const AnimatorState& state = layer.States[playback.State];
    if (state.Motions.empty()) return;

    const auto sample = [&](int clip, Rig::Pose& into) {
        const float phase =
            state.ScrubParameter ? playback.Passes : _controller->Clips[clip]->PhaseAfter(playback.Passes);
        rig.Sample(clip, phase, layer.IsAdditive ? Rig::Layering::Add : Rig::Layering::Override, into);
    };
    const Mix mix = MixOf(state);
    if (mix.Share <= 0 || mix.Share >= 1) return sample(mix.Share >= 1 ? mix.Second : mix.First, pose);

    // Copied before the first clip is sampled, so that both lie over the same pose; in an additive
    // layer the second would otherwise add to the first.
    Rig::Pose second = pose;
    sample(mix.First, pose);
    sample(mix.Second, second);
    Rig::Blend(pose, second, mix.Share);
}

}  // namespace Engine
