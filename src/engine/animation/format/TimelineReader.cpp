/*
 * Splits the lines of a `timeline` between two results: cues that last for a span, and keys that a
 * ClipReader gathers into one clip. TrackKindOf decides for each line, and ReadCue files a cue
 * under the track that matches its kind and node. Spans are checked as phases but stored in
 * seconds.
 */
#include "engine/animation/format/TimelineReader.h"

#include <algorithm>
#include <limits>

#include "engine/animation/format/ClipReader.h"

namespace Engine {
namespace {

using Kinds = Timeline::Track::Kinds;

// An empty result is no error: it hands the line to the ClipReader, where the verb may be a node's
// name.
std::optional<Kinds> TrackKindOf(std::string_view verb) {
    if (verb == "play") return Kinds::Animation;
    if (verb == "show") return Kinds::Activation;
    if (verb == "camera") return Kinds::Camera;
    if (verb == "custom") return Kinds::Custom;
    return std::nullopt;
}

/// Reads `start [end]`. A span that reaches the timeline's end holds through its last frame.
TimelineSpan ReadSpan(const Statement& line, size_t firstOperand, float duration) {
    Words::AllowFlags(line, firstOperand + 2, {});
    const float start = Words::Phase(Words::Operand(line, firstOperand, "start"), duration);
    const bool hasEnd = line.Operands.size() > firstOperand + 1;
    // Without an end the span runs to the timeline's end. In a timeline of 8 seconds, `2 50%`
    // gives phases 0.25 and 0.5, stored as 2 and 4 seconds.
    const float end = hasEnd ? Words::Phase(line.Operands.back(), duration) : 1;
    if (start < 0 || end <= start || end > 1) throw RecipeError("The span must run forwards inside the timeline");

    const float fadeOut = Words::NumberOption(line, "out").value_or(0);
    // A fade-out needs a real end to count from, so such a span keeps its finite end.
    const bool holds = end == 1 && fadeOut == 0;
    return {start * duration, holds ? std::numeric_limits<float>::infinity() : end * duration,
            Words::NumberOption(line, "fade").value_or(0), fadeOut};
}

Timeline::Track& TrackOf(Timeline& timeline, Kinds kind, const std::string& node) {
    const auto found = std::ranges::find_if(
        timeline.Tracks, [&](const Timeline::Track& track) { return track.Kind == kind && track.Node == node; });
    return found != timeline.Tracks.end() ? *found : timeline.Tracks.emplace_back(Timeline::Track{kind, node, {}});
}

void ReadCue(const Statement& line, Kinds kind, float duration, const ClipResolver& resolve, Timeline& timeline) {
    Words::AllowOptions(line, {"fade", "out", "speed"});
    const std::string& node = Words::Operand(line, 0, "node");
    Timeline::Cue cue;
    if (kind == Kinds::Animation) cue.Clip = resolve(Words::Operand(line, 1, "clip"));
    if (kind == Kinds::Camera) cue.Camera = node;
    cue.Span = ReadSpan(line, cue.Clip ? 2 : 1, duration);
    cue.Speed = Words::NumberOption(line, "speed").value_or(1);
    // All camera cues share the track ".", and the camera's node is kept in the cue itself.
    TrackOf(timeline, kind, kind == Kinds::Camera ? "." : node).Cues.push_back(std::move(cue));
}

}  // namespace

Timeline ReadTimeline(const Statement& definition, std::string name, const ClipResolver& resolve) {
    Words::AllowOptions(definition, {});
    Words::AllowFlags(definition, 2, {});
    const float duration = Words::Number(Words::Operand(definition, 1, "length"));
    if (duration <= 0) throw RecipeError("A timeline's length must be above 0");

    Timeline timeline;
    // Lives across the whole loop so that all key lines end up in one clip, which is finished only
    // after the last line.
    ClipReader keys{std::move(name), duration, false, resolve};
    Words::ForEach(definition.Children, [&](const Statement& line) {
        const auto kind = TrackKindOf(line.Verb);
        kind ? ReadCue(line, *kind, duration, resolve, timeline) : keys.ReadLine(line);
    });
    timeline.Keys = std::make_shared<const AnimationClip>(keys.Finish());
    return timeline;
}

}  // namespace Engine
