/*
 * Animates scene objects by scale and finds their centre. The show and hide variants lead to
 * `SetActiveWithBounceAsync`, which waits for one tween and then settles the active state; the
 * pulse instead runs until it is killed.
 */
#include "framework/utilities/SceneObjectExtensions.h"

#include "engine/tween/Tweens.h"
#include "framework/utilities/AsyncExtensions.h"

namespace Tarnis::inline SceneObjectExtensions {

using namespace Engine;

namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseDuration = 1;

}  // namespace

// `object` and `token` are taken by value because the coroutine uses them after its caller may
// have moved on.
Task<> SetActiveWithBounceAsync(Ref<SceneObject> object, bool isActive, float duration, CancellationToken token) {
    if (token.IsCancellationRequested()) co_return;

    // Hiding needs the object active too, or the shrinking could not be seen.
    object->SetActive(true);
    object->SetLocalScale(isActive ? Vector3::Zero : Vector3::One);
    const Tween bounce = Tweens::Scale(object, isActive ? 1 : 0, duration)
                             .SetEase(isActive ? Ease::OutBack : Ease::InBack)
                             .SetUnscaled();
    // `Settled` keeps a cancelled tween from throwing here, so the active state below is still
    // set. The object may have been destroyed meanwhile, hence the check.
    co_await AsTask(bounce, token).Settled();
    if (object) object->SetActive(isActive);
}

Task<> ShowBounceAsync(const Ref<SceneObject>& object, float duration, const CancellationToken& token) {
    object->SetActive(false);
    return SetActiveWithBounceAsync(object, true, duration, token);
}

Task<> ShowBounceAsync(const Ref<SceneObject>& object, const CancellationToken& token) {
    return ShowBounceAsync(object, ShowBounceDuration, token);
}

void ShowBounce(const Ref<SceneObject>& object, float duration) {
    ShowBounceAsync(object, duration).Forget();
}

Task<> HideBounceAsync(const Ref<SceneObject>& object, float duration, const CancellationToken& token) {
    // Asks for the object's own flag, so one under an inactive parent still counts as active.
    return object->ActiveSelf() ? SetActiveWithBounceAsync(object, false, duration, token) : Task<>::Completed();
}

Task<> HideBounceAsync(const Ref<SceneObject>& object, const CancellationToken& token) {
    return HideBounceAsync(object, HideBounceDuration, token);
}

void HideBounce(const Ref<SceneObject>& object) {
    HideBounceAsync(object).Forget();
}

void LoopBounce(const Ref<SceneObject>& object) {
    if (!object) return;
    const Tween pulse = LoopBounceTweener(object);
    // The first disabling kills the pulse and ends the subscription; enabling the object again
    // doesn't restart it.
    object->DisableListener().Take(1).Subscribe(object.Get(), [pulse] { pulse.Kill(); });
}

Tween LoopBounceTweener(const Ref<SceneObject>& object) {
    if (!object) return {};
    return Tweens::Scale(object, PulseScale, PulseDuration).SetLoops(EndlessLoops, LoopType::Yoyo).SetUnscaled();
}

Vector3 Center(const Ref<SceneObject>& object) {
    Vector3 sum;
    float count = 0;
    // Returning false reports no match, which keeps the search going through every part. Positions
    // 0, 3 and 6 on an axis give 9 / 3 = 3.
    object->Search(Inactive::Include, [&](const SceneObject& part) {
        sum += part.Position();
        ++count;
        return false;
    });
    return sum / count;
}

}  // namespace Tarnis::inline SceneObjectExtensions
