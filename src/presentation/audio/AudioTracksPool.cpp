/*
 * Keeps idle sources in a queue, taken from the front and returned to the back, inactive while
 * they wait.
 */
#include "presentation/audio/AudioTracksPool.h"

namespace Borea {

PooledAudioSource& AudioTracksPool::Rent() {
    if (_idle.empty()) return CreateInstance();
    PooledAudioSource& source = *_idle.front();
    _idle.pop_front();
    source.Owner().SetActive(true);
    return source;
}

void AudioTracksPool::Return(PooledAudioSource& source) {
    source.Owner().SetActive(false);
    // Return each source once only: a second entry would lend it to two renters.
    _idle.emplace_back(source);
}

PooledAudioSource& AudioTracksPool::CreateInstance() const {
    const Ref<SceneObject> object = SceneObject::Create("Source", _parent);
    PooledAudioSource& source = *object->AddComponent<PooledAudioSource>();
    source.Init(object->AddComponent<AudioSource>());
    return source;
}

}  // namespace Borea
