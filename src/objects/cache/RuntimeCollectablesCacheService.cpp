/*
 * Keeps the ledger by publishing a new value on a stream for each call, so that subscribers hear
 * of it.
 */
#include "objects/cache/RuntimeCollectablesCacheService.h"

#include "model/common/RecordChanges.h"

namespace Borea {

void RuntimeCollectablesCacheService::AddCollectables(UpdateType type, const List<Collectable>& collectables) {
    auto& bag = BagOf(type);
    bag.OnNext(bag.Value().Increase(collectables));
}

void RuntimeCollectablesCacheService::RemoveCollectables(UpdateType type, const List<Collectable>& collectables) {
    auto& bag = BagOf(type);
    bag.OnNext(bag.Value().Decrease(collectables));
}

void RuntimeCollectablesCacheService::AddSink(const Shared<Sink>& sink, const List<Collectable>& changes) {
    // A record of 3 with pending changes of 2 is listed as 5. The sum starts from the record and
    // not from the entry listed before, so a change left out of the list would vanish from the
    // prediction.
    const auto predicted =
        With(sink, &Sink::Current, CompositeCollectable{sink->Current}.Increase(changes).Collectables());
    _sinks.OnNext(ReplacingOrAdding(_sinks.Value(), HasId(sink->Id), predicted));
}

void RuntimeCollectablesCacheService::RemoveSink(const Shared<Sink>& sink) {
    _sinks.OnNext(_sinks.Value().Without(HasId(sink->Id)));
}

}  // namespace Borea
