/*
 * Holds the ledger as three streams: goods added, goods removed, and sinks with their predicted
 * contents. Readers get them by const reference, so changes go through the add and remove methods.
 */
#pragma once

#include "objects/cache/ICollectablesCacheService.h"

namespace Borea {

/// The ledger of goods in flight, in memory for as long as the application runs.
class RuntimeCollectablesCacheService final : public ICollectablesCacheService {
public:
    const BehaviorSubject<CompositeCollectable>& AddedCollectables() const override { return _added; }
    const BehaviorSubject<CompositeCollectable>& RemovedCollectables() const override { return _removed; }
    const BehaviorSubject<List<Sink>>& Sinks() const override { return _sinks; }

    void AddCollectables(UpdateType type, const List<Collectable>& collectables) override;
    void RemoveCollectables(UpdateType type, const List<Collectable>& collectables) override;
    void AddSink(const Shared<Sink>& sink, const List<Collectable>& changes) override;
    void RemoveSink(const Shared<Sink>& sink) override;

private:
    // Whatever is not Add falls to the removed bag, so a new kind of update would land there too.
    BehaviorSubject<CompositeCollectable>& BagOf(UpdateType type) {
        return type == UpdateType::Add ? _added : _removed;
    }

    BehaviorSubject<CompositeCollectable> _added;
    BehaviorSubject<CompositeCollectable> _removed;
    // AddSink replaces an entry with the same id, so a sink is listed once.
    BehaviorSubject<List<Sink>> _sinks;
};

}  // namespace Borea
