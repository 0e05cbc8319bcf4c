/*
 * Keeps the enabled listeners in order of enabling and turns world positions into the space of the
 * last, so disabling that one hands hearing back to the one before.
 */
#include "engine/audio/AudioListener.h"

#include "engine/scene/Application.h"

namespace Engine {
namespace {

struct EnabledListeners : std::vector<const AudioListener*> {};

}  // namespace

Vector3 AudioListener::Relative(Vector3 position) {
    const EnabledListeners& listeners = App().Instance<EnabledListeners>();
    if (listeners.empty()) return position;
    const SceneObject& head = listeners.back()->Owner();
    // Scale plays no part, so distances keep their world units.
    return head.Rotation().Inverse() * (position - head.Position());
}

void AudioListener::OnEnable() {
    App().Instance<EnabledListeners>().push_back(this);
}

void AudioListener::OnDisable() {
    std::erase(App().Instance<EnabledListeners>(), this);
}

}  // namespace Engine
