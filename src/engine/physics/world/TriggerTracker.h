#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Ref.h"

namespace Engine {

class Collider;
class ColliderTree;
struct ColliderProxy;

/// Knows which colliders are in which triggers, and tells them. Only what has changed is looked at.
class TriggerTracker {
public:
    void MarkMoved(ColliderProxy& proxy);
    /// Ends its contacts without a word.
    void Forget(ColliderProxy& proxy);

    /// Finds all changes, then tells them: exits first, each kind by the serials of the pair. `bodied` holds those
    /// of `all` that are on a body.
    void Step(const ColliderTree& all, const ColliderTree& bodied);

private:
    /// One collider of a pair, for as long as it stays enabled.
    struct Side {
        Ref<Engine::Collider> Collider;
        std::uint64_t Serial = 0;

        bool IsStillEnabled() const;
    };

    struct Change {
        bool Entered = false;
        Side Older, Newer;
    };

    void Recheck(ColliderProxy& proxy, const ColliderTree& tree);
    void Note(bool entered, ColliderProxy& a, ColliderProxy& b);
    static void Tell(const Change& change);

    std::vector<ColliderProxy*> _moved;
    std::vector<ColliderProxy*> _near;
    std::vector<Change> _changes;
};

}  // namespace Engine
