/*
 * Turns the lines under a clip, pose or timeline into the tracks and events of one AnimationClip.
 * ReadLine picks a method by the line's verb, and tracks enter the clip either through AddTrack,
 * which checks and builds a curve, or through Include, which copies them from another clip. Nested
 * blocks are read by a fresh ClipReader and then merged. Key poses wait in _keyPoses until Finish
 * makes tracks of them, so Finish comes last and once. Times are kept as phases, shares of the
 * clip's length.
 */
#include "engine/animation/format/ClipReader.h"

#include <algorithm>
#include <set>

#include "base/Math.h"
#include "base/Text.h"
#include "engine/scene/Palette.h"

namespace Engine {
namespace {

/// The single numbers that a property's name stands for.
std::vector<std::string> ComponentsOf(const std::string& property) {
    // A track drives a single number, so "move" becomes three tracks; a name not listed, such as
    // "ry", stands for itself.
    if (property == "move") return {"x", "y", "z"};
    if (property == "turn") return {"rx", "ry", "rz"};
    if (property == "scale") return {"sx", "sy", "sz"};
    if (property == "color") return {"r", "g", "b"};
    return {property};
}

float ReadColorChannel(const std::string& value, size_t component) {
    const auto color = Palette::Parse(value);
    if (!color) throw RecipeError("'" + value + "' is not a colour");
    return std::array{color->R, color->G, color->B}[component];
}

/// One number of a value such as "0,1,0" or "#ffaa00". A single number stands for all.
float ReadComponent(const std::string& value, size_t component, size_t count) {
    // Only a value with three parts can be a colour; "#ffaa00" with component 1 gives its green
    // channel.
    if (count == 3 && (value.starts_with('#') || Base::IsAsciiLower(value[0])))
        return ReadColorChannel(value, component);
    const std::vector<std::string> numbers = Base::Split(value, ',');
    if (numbers.size() != 1 && numbers.size() != count)
        throw RecipeError("'" + value + "' has the wrong count of numbers");
    return Words::Number(numbers[numbers.size() == 1 ? 0 : component]);
}

/// Swaps the L or R that ends a name, as in "ArmL" or "ArmL/Cuff?".
std::string OtherSide(std::string node) {
    // Each part of a path is swapped, so "ArmL/HandL" becomes "ArmR/HandR". The search starts at
    // the second character, so a node named just "L" keeps its name.
    for (size_t i = 1; i < node.size(); ++i) {
        const bool endsName = i + 1 == node.size() || node[i + 1] == '/' || node[i + 1] == '?';
        if (endsName && (node[i] == 'L' || node[i] == 'R')) node[i] = node[i] == 'L' ? 'R' : 'L';
    }
    return node;
}

// Reflects a clip across the plane where x is 0: x and the turns about y and z change sign, the
// rest stays. The sign goes into the weight, so the curves themselves are left alone.
AnimationClip Mirrored(AnimationClip clip) {
    for (AnimationTrack& track : clip.Tracks) {
        track.Channel.Node = OtherSide(track.Channel.Node);
        const std::string& property = track.Channel.Property;
        if (property == "x" || property == "ry" || property == "rz") track.Weight = -track.Weight;
    }
    return clip;
}

// Flattens a clip to one number per channel at phase 0. Tracks that share a channel are merged by
// Combine, in track order.
std::map<Channel, float> FirstPoseOf(const AnimationClip& clip) {
    std::map<Channel, float> values;
    for (const AnimationTrack& track : clip.Tracks) {
        const auto [entry, isNew] = values.emplace(track.Channel, track.Evaluate(0));
        if (!isNew) entry->second = Combine(track.Channel.Kind(), entry->second, track.Evaluate(0));
    }
    return values;
}

}  // namespace

ClipReader::ClipReader(std::string name, float length, bool loops, ClipResolver resolve)
    : _clip{std::move(name), length, loops, {}, {}}, _resolve(std::move(resolve)) {}

// A pose is a clip of length 0, which makes Words::Phase refuse times in seconds. The reader made
// here only carries settings; ReadBlock makes another to read the children.
AnimationClip ClipReader::Read(const Statement& definition, std::string name, ClipResolver resolve) {
    const bool isPose = definition.Verb == "pose";
    const float length = isPose ? 0 : Words::Number(Words::Operand(definition, 1, "length"));
    if (!isPose && length <= 0) throw RecipeError("A clip's length must be above 0");
    Words::AllowOptions(definition, {});
    Words::AllowFlags(definition, isPose ? 1 : 2, {"loop"});

    const ClipReader reader{std::move(name), length, Words::HasFlag(definition, "loop"), std::move(resolve)};
    return reader.ReadBlock(definition.Children, length);
}

// Verbs that own a nested block come before the check against indented lines. A verb that is no
// keyword names a node: `ArmL rx 0 30` is a track, `ArmL turn=0,30,0` a set of constants.
void ClipReader::ReadLine(const Statement& line) {
    if (line.Verb == "both" || line.Verb == "mirror") return ReadSides(line);
    if (line.Verb == "at") return ReadKeyPose(line);
    if (!line.Children.empty()) throw RecipeError("Nothing may be indented under this line");
    if (line.Verb == "event") return ReadEvent(line);
    if (line.Verb == "use") return ReadUse(line);
    line.Operands.empty() ? ReadConstants(line) : ReadTrack(line);
}

AnimationClip ClipReader::Finish() {
    AddKeyPoseTracks();
    return std::move(_clip);
}

std::optional<ClipReader::Arrival> ClipReader::TryReadArrival(std::string_view word) {
    if (word == "Step") return Arrival{std::nullopt, true};
    // The word must be a declared ease letter for letter, because in an `at` line a word that
    // fails here is looked up as a clip or pose.
    const auto ease = Base::TryParseEnum<Ease>(word);
    return ease && Base::NameOf(*ease) == word && Base::IsDeclared(*ease) ? std::optional(Arrival{ease, false})
                                                                          : std::nullopt;
}

ClipReader::Arrival ClipReader::ReadArrival(std::string_view word) {
    if (const auto arrival = TryReadArrival(word)) return *arrival;
    throw RecipeError("'" + std::string(word) + "' is not an ease");
}

void ClipReader::ReadEvent(const Statement& line) {
    Words::AllowOptions(line, {});
    Words::AllowFlags(line, 3, {});
    const float phase = Words::Phase(Words::Operand(line, 0, "time"), _clip.Length);
    if (phase < 0 || phase > 1) throw RecipeError("The event lies outside the clip");
    // Keeps events sorted by phase; those with equal phases stay in the order of their lines,
    // since upper_bound goes past them.
    const auto place = std::ranges::upper_bound(_clip.Events, phase, {}, &AnimationEvent::Phase);
    _clip.Events.insert(
        place, {phase, Words::Operand(line, 1, "event's name"), line.Operands.size() > 2 ? line.Operands[2] : "."});
}

void ClipReader::ReadUse(const Statement& line) {
    Words::AllowOptions(line, {"weight", "shift", "repeat"});
    Words::AllowFlags(line, 1, {"mirrored"});
    const AnimationClip used = *_resolve(Words::Operand(line, 0, "name of a clip or pose"));
    Include(Words::HasFlag(line, "mirrored") ? Mirrored(used) : used, ShiftOf(line),
            Words::NumberOption(line, "weight").value_or(1), Words::NumberOption(line, "repeat").value_or(1));
}

void ClipReader::ReadSides(const Statement& line) {
    Words::AllowOptions(line, {"shift"});
    Words::AllowFlags(line, 0, {});
    const AnimationClip side = ReadBlock(line.Children, _clip.Length);
    if (!side.Events.empty()) throw RecipeError("Events cannot be mirrored");
    if (line.Verb == "both") Include(side, 0);
    // The shift moves only the mirrored half, so `both shift=50%` sets the two sides half a clip
    // apart.
    Include(Mirrored(side), ShiftOf(line));
}

void ClipReader::ReadKeyPose(const Statement& line) {
    Words::AllowOptions(line, {});
    KeyPose key{Words::Phase(Words::Operand(line, 0, "time"), _clip.Length), {}, {}};
    ClipReader pose{_clip.Name, 0, false, _resolve};
    for (const std::string& word : std::span(line.Operands).subspan(1)) {
        if (const auto arrival = TryReadArrival(word)) {
            key.Comes = *arrival;
        } else if (word != "mirrored") {
            pose.Include(*_resolve(word), 0);
        }
    }
    pose.Include(ReadBlock(line.Children, 0), 0);
    key.Values = FirstPoseOf(Words::HasFlag(line, "mirrored") ? Mirrored(pose.Finish()) : pose.Finish());
    // Order and range are not checked here but by AddTrack, when Finish builds the tracks, so `at`
    // lines must be written in order of time.
    _keyPoses.push_back(std::move(key));
}

void ClipReader::ReadConstants(const Statement& line) {
    if (line.Options.empty()) throw RecipeError("The node is given no values");
    for (const Statement::Option& option : line.Options) {
        const std::vector<std::string> components = ComponentsOf(option.Name);
        for (size_t i = 0; i < components.size(); ++i) {
            const Key key{0, ReadComponent(option.Expression, i, components.size()), {}};
            AddTrack({line.Verb, components[i]}, {&key, 1}, false);
        }
    }
}

void ClipReader::ReadTrack(const Statement& line) {
    Words::AllowOptions(line, {"ease", "shift", "repeat"});
    // Called for its check alone: with one value at least, `words.size() - 1` in ReadKeys cannot
    // wrap around and AddTrack has a first key to read.
    Words::Operand(line, 1, "first value");
    const float repeat = Words::NumberOption(line, "repeat").value_or(1);
    const std::vector<std::string> components = ComponentsOf(line.Operands.front());
    for (size_t i = 0; i < components.size(); ++i) {
        // A track that repeats within the clip has to wrap too. The reference is used at once,
        // before another track is added.
        AnimationTrack& track =
            AddTrack({line.Verb, components[i]}, ReadKeys(line, i, components.size()), _clip.Loops || repeat != 1);
        track.Shift = ShiftOf(line);
        track.Repeat = repeat;
    }
}

/// Each word is `[time:]value[:ease]`. Values without times are spread evenly.
std::vector<ClipReader::Key> ClipReader::ReadKeys(const Statement& line, size_t component,
                                                  size_t componentCount) const {
    const auto words = std::span(line.Operands).subspan(1);
    const auto lineEase = Words::Option(line, "ease");
    const Arrival usual = lineEase ? ReadArrival(*lineEase) : Arrival{};
    // A looping clip leaves a last step for the way back to the first key: four values land at 0,
    // 0.25, 0.5 and 0.75. Otherwise the last value falls on the end, as in 0, 0.5 and 1.
    const float steps = std::max<float>(_clip.Loops ? words.size() : words.size() - 1, 1);

    std::vector<Key> keys;
    for (const std::string& word : words) {
        std::vector<std::string> parts = Base::Split(word, ':');
        Key key{keys.size() / steps, 0, usual};
        // A capital letter marks an ease: "25%:3:Step" loses "Step" here, leaving phase 0.25 and
        // value 3.
        if (parts.size() > 1 && !parts.back().empty() && Base::IsAsciiUpper(parts.back().front())) {
            key.Comes = ReadArrival(parts.back());
            parts.pop_back();
        }
        if (parts.size() > 2) throw RecipeError("'" + word + "' is not [time:]value[:ease]");
        if (parts.size() == 2) key.Phase = Words::Phase(parts.front(), _clip.Length);
        key.Value = ReadComponent(parts.back(), component, componentCount);
        keys.push_back(key);
    }
    return keys;
}

AnimationClip ClipReader::ReadBlock(const std::vector<Statement>& lines, float length) const {
    ClipReader block{_clip.Name, length, _clip.Loops, _resolve};
    Words::ForEach(lines, [&](const Statement& line) { block.ReadLine(line); });
    return block.Finish();
}

float ClipReader::ShiftOf(const Statement& line) const {
    const auto shift = Words::Option(line, "shift");
    return shift ? Words::Phase(*shift, _clip.Length) : 0;
}

// Copies the tracks only; the other clip's events are not taken over.
void ClipReader::Include(const AnimationClip& other, float shift, float weight, float repeat) {
    for (AnimationTrack track : other.Tracks) {
        // Repeated twice, the other clip fills half of this one, so its own shift halves: 0.5 with
        // repeat 2 and shift 0.1 gives 0.35.
        track.Shift = track.Shift / repeat + shift;
        track.Weight *= weight;
        track.Repeat *= repeat;
        _clip.Tracks.push_back(std::move(track));
    }
}

AnimationTrack& ClipReader::AddTrack(Channel channel, std::span<const Key> keys, bool wraps) {
    if (!std::ranges::is_sorted(keys, {}, &Key::Phase)) throw RecipeError("The keys are not in order of time");
    if (keys.front().Phase < 0 || keys.back().Phase > 1) throw RecipeError("A key lies outside the clip");

    std::vector<AnimationCurve::Key> curve;
    const auto add = [&](const Key& key, float phase) {
        const bool holds = key.Comes.IsStep || channel.Property == "active";
        // A step first repeats the old value at the new key's phase: 1 at 0 and then 3 at 0.5
        // become 0:1, 0.5:1 and 0.5:3. The first key has nothing to hold.
        if (holds && !curve.empty()) curve.push_back({phase, curve.back().Value, {}});
        curve.push_back({phase, key.Value, key.Comes.By});
    };
    for (const Key& key : keys) add(key, key.Phase);
    // Closes the loop with the first key one turn later, so keys at 0.25 and 0.75 gain one at
    // 1.25. Keys at 0 and 1 already span the turn and gain none.
    if (wraps && keys.back().Phase < keys.front().Phase + 1) add(keys.front(), keys.front().Phase + 1);

    const auto ends = wraps ? AnimationCurve::Ends::Closed : AnimationCurve::Ends::Open;
    return _clip.Tracks.emplace_back(
        AnimationTrack{.Channel = std::move(channel), .Curve = AnimationCurve(std::move(curve), ends), .Wraps = wraps});
}

/// What one key pose moves and another leaves out is at rest in that other.
void ClipReader::AddKeyPoseTracks() {
    std::set<Channel> channels;
    for (const KeyPose& pose : _keyPoses) {
        for (const auto& [channel, value] : pose.Values) channels.insert(channel);
    }
    for (const Channel& channel : channels) {
        std::vector<Key> keys;
        for (const KeyPose& pose : _keyPoses) {
            const auto given = pose.Values.find(channel);
            const auto value = given != pose.Values.end() ? given->second : channel.Neutral();
            // A channel with no neutral value gets no key from a pose that leaves it out. The list
            // is still never empty, since each channel came from one of the poses.
            if (value) keys.push_back({pose.Phase, *value, pose.Comes});
        }
        AddTrack(channel, keys, _clip.Loops);
    }
}

}  // namespace Engine
