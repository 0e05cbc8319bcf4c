#pragma once

#include "base/Task.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Tarnis::inline SceneObjectExtensions {

inline constexpr float ShowBounceDuration = 0.25f;
inline constexpr float HideBounceDuration = 0.15f;

/// Scales the object in from nothing or out to nothing, on real time, and leaves it in that active state. Cancelling or
/// destroying the object ends the wait quietly; a token that is cancelled already leaves the object untouched.
Base::Task<> SetActiveWithBounceAsync(Engine::Ref<Engine::SceneObject> object, bool isActive, float duration,
                                      Base::CancellationToken token = {});

/// Deactivates the object first, so that it is enabled afresh.
Base::Task<> ShowBounceAsync(const Engine::Ref<Engine::SceneObject>& object, float duration = ShowBounceDuration,
                             const Base::CancellationToken& token = {});
Base::Task<> ShowBounceAsync(const Engine::Ref<Engine::SceneObject>& object, const Base::CancellationToken& token);
void ShowBounce(const Engine::Ref<Engine::SceneObject>& object, float duration = ShowBounceDuration);

/// Does nothing to an object that is not active itself.
Base::Task<> HideBounceAsync(const Engine::Ref<Engine::SceneObject>& object, float duration = HideBounceDuration,
                             const Base::CancellationToken& token = {});
Base::Task<> HideBounceAsync(const Engine::Ref<Engine::SceneObject>& object, const Base::CancellationToken& token);
void HideBounce(const Engine::Ref<Engine::SceneObject>& object);

/// Pulses the object until it is next disabled. A missing object is fine.
void LoopBounce(const Engine::Ref<Engine::SceneObject>& object);

/// Pulses the object until the caller kills the tween. A missing object gives an empty handle.
Engine::Tween LoopBounceTweener(const Engine::Ref<Engine::SceneObject>& object);

/// The mean world position of the object and all its descendants.
Base::Vector3 Center(const Engine::Ref<Engine::SceneObject>& object);

}  // namespace Tarnis::inline SceneObjectExtensions
