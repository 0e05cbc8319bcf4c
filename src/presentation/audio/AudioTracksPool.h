#pragma once

#include <deque>

#include "presentation/audio/PooledAudioSource.h"

namespace Borea {

/// Lends out audio sources, the one that has waited longest first. It grows as needed and never shrinks.
class AudioTracksPool {
public:
    AudioTracksPool() = default;
    explicit AudioTracksPool(Ref<SceneObject> parent) : _parent(std::move(parent)) {}

    PooledAudioSource& Rent();
    void Return(PooledAudioSource& source);

private:
    PooledAudioSource& CreateInstance() const;

    Ref<SceneObject> _parent;
    std::deque<Ref<PooledAudioSource>> _idle;
};

}  // namespace Borea
