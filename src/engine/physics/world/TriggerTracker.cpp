#include "engine/physics/world/TriggerTracker.h"

#include <algorithm>
#include <tuple>

#include "engine/physics/Collider.h"
#include "engine/physics/world/ColliderProxy.h"

namespace Engine {
namespace {

/// One of the two must be a trigger and one on a body, but not both on the same: scenery never sets off scenery.
bool AreTouching(const ColliderProxy& a, const ColliderProxy& b) {
    if ((!a.IsTrigger && !b.IsTrigger) || a.Body == b.Body) return false;
    // Always asked the same way round, so that rounding cannot give a pair two answers.
    return a.Serial < b.Serial ? ShapeMath::Overlap(a.Shape, b.Shape) : ShapeMath::Overlap(b.Shape, a.Shape);
}

bool Contains(const std::vector<ColliderProxy*>& sorted, const ColliderProxy& proxy) {
    return std::ranges::binary_search(sorted, proxy.Serial, {}, &ColliderProxy::Serial);
}

}  // namespace

bool TriggerTracker::Side::IsStillEnabled() const {
    return Collider && Collider->_proxy && Collider->_proxy->Serial == Serial;
}

void TriggerTracker::MarkMoved(ColliderProxy& proxy) {
    if (!std::exchange(proxy.HasMoved, true)) _moved.push_back(&proxy);
}

void TriggerTracker::Forget(ColliderProxy& proxy) {
    if (proxy.HasMoved) std::erase(_moved, &proxy);
    for (ColliderProxy* other : proxy.Touching) std::erase(other->Touching, &proxy);
}

void TriggerTracker::Step(const ColliderTree& all, const ColliderTree& bodied) {
    // Two without a body never touch, so one without a body need only look among those on one.
    for (ColliderProxy* proxy : _moved) Recheck(*proxy, proxy->Body ? all : bodied);
    _moved.clear();

    std::vector<Change> changes = std::exchange(_changes, {});
    std::ranges::sort(changes, {},
                      [](const Change& c) { return std::tuple{c.Entered, c.Older.Serial, c.Newer.Serial}; });
    for (const Change& change : changes) Tell(change);
}

void TriggerTracker::Recheck(ColliderProxy& proxy, const ColliderTree& tree) {
    proxy.HasMoved = false;
    _near.clear();
    if (proxy.Leaf) tree.Query(ShapeMath::BoundsOf(proxy.Shape), _near);
    std::erase_if(_near, [&](const ColliderProxy* other) { return !AreTouching(proxy, *other); });
    std::ranges::sort(_near, {}, &ColliderProxy::Serial);

    for (ColliderProxy* other : proxy.Touching) {
        if (Contains(_near, *other)) continue;
        std::erase(other->Touching, &proxy);
        Note(false, proxy, *other);
    }
    for (ColliderProxy* other : _near) {
        if (Contains(proxy.Touching, *other)) continue;
        auto& theirs = other->Touching;
        theirs.insert(std::ranges::lower_bound(theirs, proxy.Serial, {}, &ColliderProxy::Serial), &proxy);
        Note(true, proxy, *other);
    }
    proxy.Touching = _near;
}

void TriggerTracker::Note(bool entered, ColliderProxy& a, ColliderProxy& b) {
    Change change{entered, {a.Collider, a.Serial}, {b.Collider, b.Serial}};
    if (a.Serial > b.Serial) std::swap(change.Older, change.Newer);
    _changes.push_back(std::move(change));
}

// An earlier handler may have done anything. A pair that no longer exists does not enter, since it would never exit;
// but once one side has heard, the other does too, whatever the first did to itself.
void TriggerTracker::Tell(const Change& change) {
    const auto& [entered, older, newer] = change;
    if (entered && !(older.IsStillEnabled() && newer.IsStillEnabled())) return;
    if (older.IsStillEnabled() && newer.Collider) older.Collider->Tell(entered, *newer.Collider);
    if (newer.IsStillEnabled() && older.Collider) newer.Collider->Tell(entered, *older.Collider);
}

}  // namespace Engine
