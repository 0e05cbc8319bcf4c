/*
 * Gives blockers with a door their shared parts: one sink point, an animator and an opening sound.
 * A derived class registers the sink through AddDoorSink and calls SwingOpen once the way is
 * clear.
 */
#pragma once

#include <string_view>

#include "framework/audio/AudioTrackType.h"
#include "objects/blockers/BlockerBehaviour.h"

namespace Engine {
class Animator;
}

namespace Borea {

/// A blocker with one sink and a door that swings open.
class DoorBlockerBehaviour : public BlockerBehaviour {
public:
    std::vector<Ref<SceneObject>> SinkPoints() const override { return {_sinkPoint}; }
    void Describe(Fields& field) override;

protected:
    /// The animator's triggers.
    static constexpr std::string_view OpenKey = "Open";
    static constexpr std::string_view LockKey = "Lock";

    using BlockerBehaviour::BlockerBehaviour;

    // SinkId is read at the moment of the call, so the id must be settled before it.
    void AddDoorSink() { AddSink(SinkId(), *_sinkPoint); }
    void Animate(std::string_view trigger);
    void SwingOpen();

private:
    Ref<Animator> _animator;
    Ref<SceneObject> _sinkPoint;
    AudioTrackType _openSound = AudioTrackType::None;
};

}  // namespace Borea
