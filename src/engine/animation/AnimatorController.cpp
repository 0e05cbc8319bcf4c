/*
 * Answers questions about a controller's data: whether a condition holds, which state is a layer's
 * base, at which index a name stands. It can also wrap a single clip in a controller.
 */
#include "engine/animation/AnimatorController.h"

#include <algorithm>

namespace Engine {
namespace {

template <class Named>
std::optional<int> IndexByName(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find(items, name, &Named::Name);
    return found == items.end() ? std::nullopt : std::optional<int>(found - items.begin());
}

bool Passes(const AnimatorCondition::Test& test, float value) {
    using enum AnimatorCondition::Comparison;
    switch (test.Is) {
        case Equal: return value == test.Value;
        case NotEqual: return value != test.Value;
        case Less: return value < test.Value;
        case Greater: return value > test.Value;
    }
    return false;
}

}  // namespace

bool AnimatorCondition::Holds(std::span<const float> parameters) const {
    // True without tests, so a caller to whom that means something else, as in a state's
    // transitions, must look first.
    return std::ranges::all_of(Tests, [&](const Test& test) { return Passes(test, parameters[test.Parameter]); });
}

std::optional<int> AnimatorLayer::FindState(std::string_view name) const {
    return IndexByName(States, name);
}

int AnimatorLayer::BaseState(std::span<const float> parameters) const {
    // The order of the states decides. If state 1 asks for a speed above 0.1 and state 2 for one
    // above 4, a speed of 5 still gives 1.
    const auto claims = [&](const AnimatorState& state) { return state.While && state.While->Holds(parameters); };
    const auto found = std::ranges::find_if(States, claims);
    return found == States.end() ? 0 : static_cast<int>(found - States.begin());
}

AnimatorController AnimatorController::Playing(std::shared_ptr<const AnimationClip> clip) {
    AnimatorController controller;
    controller.Name = clip->Name;
    AnimatorState& state = controller.Layers.emplace_back().States.emplace_back();
    // "People/Run" gives "Run". Without a slash, npos + 1 wraps to 0 and the name stays whole.
    state.Name = clip->Name.substr(clip->Name.rfind('/') + 1);
    // The default motion plays clip 0, the one added below.
    state.Motions.emplace_back();
    controller.Clips.push_back(std::move(clip));
    return controller;
}

std::optional<int> AnimatorController::FindParameter(std::string_view name) const {
    return IndexByName(Parameters, name);
}

}  // namespace Engine
