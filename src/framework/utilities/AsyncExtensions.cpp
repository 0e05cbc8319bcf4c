/*
 * Bridges frame-driven work to awaitable tasks: one function wraps a tween's callbacks, the other
 * runs its own loop over frames.
 */
#include "framework/utilities/AsyncExtensions.h"

#include <algorithm>

#include "engine/scene/Waits.h"

namespace Tarnis::inline AsyncExtensions {

using namespace Engine;

Task<> AsTask(const Tween& tween, CancellationToken token) {
    if (tween.Duration() <= 0) return Task<>::Completed();

    const CompletionSource<> source;
    // The first outcome wins, so a kill that follows completion changes nothing.
    tween.OnComplete([source] { source.TrySetResult(); }).OnKill([source] { source.TrySetCancelled(); });
    if (token.CanBeCancelled()) {
        tween.OnUpdate([tween, token] {
            if (token.IsCancellationRequested()) tween.Kill();
        });
    }
    return source.Task();
}

Task<> RecountFrameBased(int origin, int target, std::function<void(int)> callback, double totalSeconds) {
    callback(origin);
    if (target == origin) co_return;

    // From 10 to 20 in 2 seconds the rate is 5, so after 0.5 seconds 2.5 is cut to 2 and 12 is
    // shown.
    const double rate = (static_cast<double>(target) - origin) / totalSeconds;
    for (float elapsed = 0; totalSeconds > elapsed;) {
        elapsed += GameTime().Delta;
        // A long last frame must not show a number beyond the target.
        const int count = TruncateToInt(origin + std::trunc(rate * elapsed));
        callback(std::clamp(count, std::min(origin, target), std::max(origin, target)));
        co_await NextFrame();
    }
    // Also covers a total of zero or less, where the loop doesn't run.
    callback(target);
}

}  // namespace Tarnis::inline AsyncExtensions
