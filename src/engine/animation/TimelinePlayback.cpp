/*
 * Binds a timeline to the objects under a root and shows it at whatever time it is given.
 * Construction binds the timeline's own keys and then its tracks, which silences enabled animators
 * on animated nodes until Stop. MoveTo poses everything first and sends events afterwards; camera
 * tracks are read only when a shot is asked for, at the time set last. An event may stop the
 * playback from within MoveTo, so the stopped flag is tested again before each event goes out.
 */
#include "engine/animation/TimelinePlayback.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/animation/AnimationEvents.h"
#include "engine/animation/Animator.h"

namespace Engine {
namespace {

using Kinds = Timeline::Track::Kinds;

// Throws for an optional node that is absent as well, because an unset object yields no component.
template <class T>
Ref<T> RequireComponent(SceneObject& root, const std::string& node, const Timeline& timeline) {
    const Ref<SceneObject> object = Rig::FindNode(root, node, timeline.Keys->Name);
    if (const Ref<T> component = object ? object->GetComponent<T>() : nullptr) return component;
    throw ContentError(fmt::format("{} needs an {} on '{}'", timeline.Keys->Name, TypeName<T>(), node));
}

// Keeps one clip for each cue, repeats included, so that a cue's index is also the clip index that
// Sample takes.
Rig::Clips ClipsOf(const Timeline::Track& track) {
    Rig::Clips clips;
    for (const Timeline::Cue& cue : track.Cues) clips.push_back(cue.Clip);
    return clips;
}

// How many times the clip has run through by then. For a cue from 2 to 6 at speed 1.5 with a clip
// of 2 seconds, time 4 gives 2 * 1.5 / 2 = 1.5. Outside the span the count stays at its first or
// last value, and an empty clip counts 0.
float PassesAt(const Timeline::Cue& cue, float time) {
    const float seconds = Clamp(time, cue.Span.Start, cue.Span.End) - cue.Span.Start;
    return cue.Clip->Length > 0 ? seconds * cue.Speed / cue.Clip->Length : 0;
}

std::vector<float> WeightsAt(const Timeline::Track& track, float time) {
    std::vector<float> weights;
    for (const Timeline::Cue& cue : track.Cues) weights.push_back(cue.Span.WeightAt(time));
    return weights;
}

}  // namespace

// The bound tracks point into the timeline, which the shared pointer keeps alive for as long as
// the playback.
TimelinePlayback::TimelinePlayback(std::shared_ptr<const Timeline> timeline, SceneObject& root)
    : _timeline(std::move(timeline)), _root(root), _keys(root, {_timeline->Keys}) {
    for (const Timeline::Track& track : _timeline->Tracks) _tracks.push_back(Bind(track));
}

void TimelinePlayback::Verify(const Timeline& timeline, SceneObject& root) {
    // Rigs are built and thrown away for the errors they raise. No animator is disabled and no
    // mixer created.
    std::ignore = Rig(root, {timeline.Keys});
    for (const Timeline::Track& track : timeline.Tracks) {
        const Ref<SceneObject> node = Rig::FindNode(root, track.Node, timeline.Keys->Name);
        // An absent optional node switches off its whole track, so its cues are not checked
        // either. Bind leaves such a track empty in the same way.
        if (!node) continue;
        if (track.Kind == Kinds::Animation) std::ignore = Rig(*node, ClipsOf(track));
        if (track.Kind == Kinds::Custom) RequireComponent<ITimelineTrack>(root, track.Node, timeline);
        if (track.Kind != Kinds::Camera) continue;
        for (const Timeline::Cue& cue : track.Cues) RequireComponent<ICameraSource>(root, cue.Camera, timeline);
    }
}

void TimelinePlayback::MoveTo(float time) {
    const float since = std::exchange(_time, time);
    const float duration = _timeline->Duration();
    Rig::Pose pose = _keys.RestPose();
    _keys.Sample(0, time / duration, Rig::Layering::Override, pose);
    _keys.Apply(pose);
    for (BoundTrack& bound : _tracks) Show(bound);

    // Events wait until all tracks are shown, so a receiver finds the whole scene at the new
    // moment.
    for (const BoundTrack& bound : _tracks) SendClipEvents(bound, since);
    Send(_root, *_timeline->Keys, since / duration, time / duration);
}

void TimelinePlayback::Stop() {
    // Set before the mixers are told, so that events still queued in a running MoveTo are dropped.
    _isStopped = true;
    for (BoundTrack& bound : _tracks) {
        if (bound.Mixer) bound.Mixer->OnGraphStop();
        if (!bound.Suspended) continue;
        // The rest pose goes back before the animator wakes. Suspended is set only on animation
        // tracks, which also have an Actor.
        bound.Actor->Apply(bound.Actor->RestPose());
        bound.Suspended->SetEnabled(true);
    }
}

std::optional<CameraShot> TimelinePlayback::Shot() const {
    std::optional<CameraShot> shot;
    for (const BoundTrack& bound : _tracks) {
        for (size_t i = 0; i < bound.Cameras.size(); ++i) {
            const float weight = bound.Track->Cues[i].Span.WeightAt(_time);
            const auto next = weight > 0 && bound.Cameras[i] ? bound.Cameras[i]->Shot() : std::nullopt;
            // The first shot found is taken whole, however small its weight, and later ones are
            // blended over it. Fields of view of 40 and then 60 at weight 0.25 give 45.
            if (next) shot = shot ? Blend(*shot, *next, weight) : next;
        }
    }
    return shot;
}

TimelinePlayback::BoundTrack TimelinePlayback::Bind(const Timeline::Track& track) const {
    BoundTrack bound{.Track = &track, .Node = Rig::FindNode(*_root, track.Node, _timeline->Keys->Name)};
    if (!bound.Node) return bound;

    if (track.Kind == Kinds::Animation) {
        // An animator that was already disabled is not remembered, so Stop will not switch it on.
        if (const Ref<Animator> animator = bound.Node->GetComponent<Animator>(); animator && animator->Enabled()) {
            animator->SetEnabled(false);
            // Must come before the Actor is built: a Rig takes the pose it finds as its rest,
            // which would otherwise be some moment of the animator's last state.
            animator->ShowRestPose();
            bound.Suspended = animator;
        }
        bound.Actor.emplace(*bound.Node, ClipsOf(track));
    } else if (track.Kind == Kinds::Custom) {
        const auto source = RequireComponent<ITimelineTrack>(*_root, track.Node, *_timeline);
        bound.Mixer = source->CreateTrackMixer(static_cast<int>(track.Cues.size()));
    } else if (track.Kind == Kinds::Camera) {
        for (const Timeline::Cue& cue : track.Cues) {
            bound.Cameras.push_back(RequireComponent<ICameraSource>(*_root, cue.Camera, *_timeline));
        }
    }
    return bound;
}

void TimelinePlayback::Show(BoundTrack& bound) const {
    if (_isStopped || !bound.Node) return;
    if (bound.Actor) Pose(*bound.Track, *bound.Actor);
    if (bound.Mixer) bound.Mixer->ProcessFrame(WeightsAt(*bound.Track, _time));
    if (bound.Track->Kind == Kinds::Activation)
        bound.Node->SetActive(std::ranges::max(WeightsAt(*bound.Track, _time)) > 0);
}

void TimelinePlayback::Pose(const Timeline::Track& track, Rig& rig) const {
    Rig::Pose pose = rig.RestPose();
    for (int i = 0; i < std::ssize(track.Cues); ++i) {
        const Timeline::Cue& cue = track.Cues[i];
        const float weight = cue.Span.WeightAt(_time);
        if (weight <= 0) continue;
        // Each cue starts from a fresh rest pose, so channels its clip does not drive pull back to
        // rest as it fades in. A lone cue at weight 0.5 stands halfway between rest and clip.
        Rig::Pose next = rig.RestPose();
        rig.Sample(i, cue.Clip->PhaseAfter(PassesAt(cue, _time)), Rig::Layering::Override, next);
        Rig::Blend(pose, next, weight);
    }
    rig.Apply(pose);
}

void TimelinePlayback::SendClipEvents(const BoundTrack& bound, float since) const {
    if (!bound.Actor) return;
    // Counting in passes keeps events of a cue that one long frame jumps over: both times are
    // clamped to its span, so the range still runs from its start to its end.
    for (const Timeline::Cue& cue : bound.Track->Cues)
        Send(bound.Node, *cue.Clip, PassesAt(cue, since), PassesAt(cue, _time));
}

void TimelinePlayback::Send(const Ref<SceneObject>& root, const AnimationClip& clip, float from, float to) const {
    for (const AnimationEvent* event : clip.EventsBetween(from, to)) {
        // Tested for each event, since the one before may have destroyed the object or stopped the
        // playback.
        if (root && !_isStopped) SendAnimationEvent(*root, *event);
    }
}

}  // namespace Engine
