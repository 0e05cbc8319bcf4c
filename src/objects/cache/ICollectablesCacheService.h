#pragma once

#include "base/Subject.h"
#include "model/actions/UpdateType.h"
#include "model/collectables/CompositeCollectable.h"
#include "model/objects/Sink.h"

namespace Borea {

/// The ledger of goods in flight, which displays add to the world so that counts move before it does. It is never
/// saved. Each of its three streams has a `Value()` and gives it to a new subscriber at once.
class ICollectablesCacheService {
public:
    virtual ~ICollectablesCacheService() = default;

    /// On their way into the inventories.
    virtual const BehaviorSubject<CompositeCollectable>& AddedCollectables() const = 0;
    /// Handed to a sink, but not yet taken from the inventories.
    virtual const BehaviorSubject<CompositeCollectable>& RemovedCollectables() const = 0;
    /// Each sink with a pending batch, as it will be once that is applied.
    virtual const BehaviorSubject<List<Sink>>& Sinks() const = 0;

    /// `Add` selects the added collectables and `Remove` the removed ones.
    virtual void AddCollectables(UpdateType type, const List<Collectable>& collectables) = 0;
    virtual void RemoveCollectables(UpdateType type, const List<Collectable>& collectables) = 0;

    /// Takes the world's record and all of its pending changes, not only the newest.
    virtual void AddSink(const Shared<Sink>& sink, const List<Collectable>& changes) = 0;
    virtual void RemoveSink(const Shared<Sink>& sink) = 0;
};

}  // namespace Borea
