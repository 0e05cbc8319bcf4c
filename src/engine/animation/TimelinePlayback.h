#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/animation/ITimelineTrack.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Timeline.h"
#include "engine/animation/cameras/ICameraSource.h"

namespace Engine {

class Animator;

/// One play of a timeline on the objects under a root.
class TimelinePlayback {
public:
    /// Takes the animated objects over from their animators.
    TimelinePlayback(std::shared_ptr<const Timeline> timeline, SceneObject& root);

    /// Throws a `ContentError` for a node or component that the timeline needs and the objects lack.
    static void Verify(const Timeline& timeline, SceneObject& root);

    /// Shows the moment, then sends the signals passed since the one shown before.
    void MoveTo(float time);

    /// Tells the mixers and hands the objects back to their animators. What was moved or shown stays so.
    void Stop();

    /// What the camera track shows now, if anything.
    std::optional<CameraShot> Shot() const;

private:
    struct BoundTrack {
        const Timeline::Track* Track = nullptr;
        Ref<SceneObject> Node;
        std::optional<Rig> Actor;
        Ref<Animator> Suspended;
        std::unique_ptr<TrackMixer> Mixer;
        /// One for each cue.
        std::vector<Ref<ICameraSource>> Cameras;
    };

    BoundTrack Bind(const Timeline::Track& track) const;
    void Show(BoundTrack& bound) const;
    void Pose(const Timeline::Track& track, Rig& rig) const;
    void SendClipEvents(const BoundTrack& bound, float since) const;
    void Send(const Ref<SceneObject>& root, const AnimationClip& clip, float from, float to) const;

    std::shared_ptr<const Timeline> _timeline;
    Ref<SceneObject> _root;
    Rig _keys;
    std::vector<BoundTrack> _tracks;
    float _time = 0;
    bool _isStopped = false;
};

}  // namespace Engine
