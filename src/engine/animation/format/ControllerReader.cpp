/*
 * Builds an AnimatorController from an `animator` statement by turning names into indices. Read
 * takes the parameters first, then the animator's own states as the first layer, then the `layer`
 * lines in their order. This order matters, because blends and conditions look parameters up by
 * name while the states are read. ReadLayer in turn names all its states before ReadState fills
 * them in, and Clip collects each clip that a state uses into one list shared by all layers.
 */
#include "engine/animation/format/ControllerReader.h"

#include <algorithm>
#include <span>

#include "base/Text.h"

namespace Engine {
namespace {

// Used when the animator itself gives no fade=; a state may still set its own.
constexpr float DefaultFade = 0.12f;

// An empty result stands for "base", so that word is taken before the states are searched and
// cannot lead to a state of the same name.
std::optional<int> ReadTarget(const std::string& name, const AnimatorLayer& layer) {
    if (name == "base") return std::nullopt;
    if (const auto state = layer.FindState(name)) return state;
    throw RecipeError("The layer has no state '" + name + "'");
}

}  // namespace

AnimatorController ControllerReader::Read(const Statement& definition, std::string name, ClipResolver resolve) {
    Words::AllowOptions(definition, {"fade", "cull"});
    Words::AllowFlags(definition, 1, {"staggered"});
    ControllerReader reader;
    reader._resolve = std::move(resolve);
    reader._usualFade = Words::NumberOption(definition, "fade").value_or(DefaultFade);
    reader._controller.Name = std::move(name);
    reader._controller.CullRadius = Words::NumberOption(definition, "cull");
    reader._controller.IsStaggered = Words::HasFlag(definition, "staggered");

    // States and layers are only set aside in this pass, so a parameter may be declared below the
    // states that use it.
    std::vector<Statement> states, layers;
    Words::ForEach(definition.Children, [&](const Statement& line) {
        if (line.Verb == "state") return states.push_back(line);
        if (line.Verb == "layer") return layers.push_back(line);
        const auto type = Base::TryParseEnum<AnimatorParameterType>(line.Verb);
        if (!type) throw RecipeError("An animator holds bool, int, float, trigger, state and layer lines");
        reader.ReadParameters(line, *type);
    });
    // The animator's own line serves as the first layer's line and gives it its name, so at least
    // one state must stand directly under the animator.
    reader.ReadLayer(definition, states);
    Words::ForEach(layers, [&](const Statement& line) {
        Words::AllowOptions(line, {});
        Words::AllowFlags(line, 1, {"additive"});
        reader.ReadLayer(line, line.Children);
    });
    return std::move(reader._controller);
}

void ControllerReader::ReadParameters(const Statement& line, AnimatorParameterType type) {
    // Names are unique across all types, as the lookup goes by name alone: `bool fast` and `float
    // fast=1` clash. A bare name starts at 0.
    const auto add = [&](const std::string& name, float value) {
        if (_controller.FindParameter(name)) throw RecipeError("There are two parameters '" + name + "'");
        _controller.Parameters.push_back({name, type, value});
    };
    for (const std::string& name : line.Operands) add(name, 0);
    for (const Statement::Option& option : line.Options) add(option.Name, Words::Number(option.Expression));
}

void ControllerReader::ReadLayer(const Statement& line, const std::vector<Statement>& states) {
    if (states.empty()) throw RecipeError("There must be a state");
    AnimatorLayer layer;
    layer.Name = Words::Operand(line, 0, "name");
    layer.IsAdditive = Words::HasFlag(line, "additive");

    // All are named first, since a transition may lead to a later state.
    Words::ForEach(states, [&](const Statement& state) {
        if (state.Verb != "state") throw RecipeError("A layer holds only states");
        const std::string& name = Words::Operand(state, 0, "name");
        if (layer.FindState(name)) throw RecipeError("There are two states '" + name + "'");
        layer.States.emplace_back().Name = name;
    });
    int index = 0;
    // The index matches the place in layer.States because the first pass added exactly one state
    // for each line, in the same order.
    Words::ForEach(states, [&](const Statement& state) { ReadState(state, layer, index++); });
    _controller.Layers.push_back(std::move(layer));
}

void ControllerReader::ReadState(const Statement& line, AnimatorLayer& layer, int index) {
    Words::AllowOptions(line, {"blend", "scrub", "speed", "fade", "while", "on", "until", "then"});
    // This reference stays good throughout, since no state is added to the layer after the naming
    // pass.
    AnimatorState& state = layer.States[index];
    state.Motions = ReadMotions(line);
    state.Speed = Words::NumberOption(line, "speed").value_or(1);
    state.Fade = Words::NumberOption(line, "fade").value_or(_usualFade);
    if (const auto name = Words::Option(line, "blend")) state.BlendParameter = Parameter(*name);
    if (const auto name = Words::Option(line, "scrub")) state.ScrubParameter = Parameter(*name);
    if (state.Motions.size() > 1 && !state.BlendParameter) throw RecipeError("Several clips need blend=");
    if (state.Speed < 0) throw RecipeError("The speed must not be below 0");

    if (const auto text = Words::Option(line, "while")) state.While = ReadCondition(*text);
    // Kept on the layer and not on the state, with this state's index as the target.
    if (const auto text = Words::Option(line, "on")) layer.Interrupts.push_back({index, ReadCondition(*text), {}});
    // The order of the list is fixed: `to` lines as written, then `until`, then `then`. The last
    // has no condition, so it must stay behind those that are tested. An `until` has no target,
    // just like a transition to "base".
    Words::ForEach(line.Children, [&](const Statement& to) { state.Transitions.push_back(ReadTransition(to, layer)); });
    if (const auto text = Words::Option(line, "until")) state.Transitions.push_back({{}, ReadCondition(*text), {}});
    if (const auto name = Words::Option(line, "then")) state.Transitions.push_back({ReadTarget(*name, layer), {}, {}});
}

/// Each word after the state's name is `clip[:threshold]`. With none, the clip is named like the state.
std::vector<AnimatorState::Motion> ControllerReader::ReadMotions(const Statement& line) {
    std::vector<AnimatorState::Motion> motions;
    if (Words::HasFlag(line, "none")) return motions;

    // With only the state's name on the line, that name is kept and read as the clip; otherwise it
    // is skipped.
    const auto words = std::span(line.Operands).subspan(line.Operands.size() > 1 ? 1 : 0);
    for (const std::string& word : words) {
        const std::vector<std::string> parts = Base::Split(word, ':');
        // Three clips without thresholds get 0, 0.5 and 1, and a single one gets 0. Subtracting
        // 1.f makes the sum a float, and the lower bound of 1 prevents a division by 0.
        const float evenThreshold = motions.size() / std::max(words.size() - 1.f, 1.f);
        const float threshold = parts.size() > 1 ? Words::Number(parts.back()) : evenThreshold;
        // Equal thresholds are refused as well. Mixing given and even ones can fail here: `Walk
        // Run:3 Sprint` gives 0, 3 and then 1.
        if (!motions.empty() && threshold <= motions.back().Threshold) throw RecipeError("Thresholds must rise");
        motions.push_back({Clip(parts.front()), threshold});
    }
    return motions;
}

AnimatorTransition ControllerReader::ReadTransition(const Statement& line, const AnimatorLayer& layer) const {
    if (line.Verb != "to") throw RecipeError("A state holds only 'to' lines");
    Words::AllowOptions(line, {"if", "fade"});
    Words::AllowFlags(line, 1, {});
    const auto condition = Words::Option(line, "if");
    // Without `if` the condition holds no tests, and without `fade` the transition's fade stays
    // empty instead of taking the state's.
    return {ReadTarget(Words::Operand(line, 0, "target"), layer),
            condition ? ReadCondition(*condition) : AnimatorCondition{}, Words::NumberOption(line, "fade")};
}

AnimatorCondition ControllerReader::ReadCondition(std::string_view text) const {
    AnimatorCondition condition;
    for (const std::string& test : Base::Split(text, ',')) condition.Tests.push_back(ReadTest(test));
    return condition;
}

AnimatorCondition::Test ControllerReader::ReadTest(const std::string& text) const {
    using enum AnimatorCondition::Comparison;
    static constexpr std::pair<std::string_view, AnimatorCondition::Comparison> Signs[]{
        {"==", Equal}, {"!=", NotEqual}, {"<", Less}, {">", Greater}};

    // "speed>0.5" is cut at the sign into the parameter "speed", Greater and 0.5. Only these four
    // signs exist; there is none for "at least" or "at most".
    for (const auto& [sign, comparison] : Signs) {
        const size_t at = text.find(sign);
        if (at == std::string::npos) continue;
        return {Parameter(text.substr(0, at)), comparison, Words::Number(text.substr(at + sign.size()))};
    }
    // With no sign the value is tested against 0: "!grounded" holds when it equals 0, "grounded"
    // when it does not.
    if (text.starts_with('!')) return {Parameter(text.substr(1)), Equal, 0};
    return {Parameter(text), NotEqual, 0};
}

int ControllerReader::Parameter(const std::string& name) const {
    if (const auto index = _controller.FindParameter(name)) return *index;
    throw RecipeError("There is no parameter '" + name + "'");
}

int ControllerReader::Clip(const std::string& name) {
    auto& clips = _controller.Clips;
    const auto clip = _resolve(name);
    // Clips are compared as shared pointers, so one that the resolver hands out twice is stored
    // once. If none is found, the index equals the list's size, which is where the new clip then
    // goes.
    const auto index = std::ranges::find(clips, clip) - clips.begin();
    if (index == std::ssize(clips)) clips.push_back(clip);
    return static_cast<int>(index);
}

}  // namespace Engine
