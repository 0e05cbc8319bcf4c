/*
 * Ends a lifetime once: subscriptions are cleared, then the token is cancelled.
 */
#include "base/Lifetime.h"

#include <utility>

namespace Base {

void Lifetime::Own(const Subscription& subscription) {
    if (_alive) {
        _owned.Add(subscription);
    } else {
        subscription.Dispose();
    }
}

CancellationToken Lifetime::DestroyToken() {
    if (!_ending) _ending.emplace();
    if (!_alive) _ending->Cancel();
    return _ending->Token();
}

void Lifetime::End() {
    // The flag drops first, so a nested call returns here and late subscriptions are disposed.
    if (!std::exchange(_alive, false)) return;
    _owned.Clear();
    if (_ending) _ending->Cancel();
}

}  // namespace Base
