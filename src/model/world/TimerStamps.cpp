/*
 * Moves start stamps that lie ahead of `now` back to it, copying only what changes. Each helper
 * returns the very record it was given when there is nothing to move, so comparing instances is
 * enough to tell whether something changed. `Of` relies on this through `AnyAhead`, which tries
 * the same helpers and drops their results, and rebuilds the world only when that finds a stamp
 * ahead. A further kind of timer therefore has to be added to both functions.
 */
#include "model/world/TimerStamps.h"

#include "base/Sequences.h"
#include "model/common/RecordChanges.h"

namespace Borea::PastStamps {
namespace {

/// The list itself when no record in it changes, so that what compares by instance sees no change.
template <class T, class Changed>
List<T> Moved(const List<T>& records, Changed changed) {
    // Raised while the list is being built, so it is read only once `next` is complete. Null
    // records pass through as they are and count as unchanged.
    bool any = false;
    List<T> next{Map(records, [&](const Shared<T>& record) -> Shared<T> {
        Shared<T> moved = record ? changed(record) : record;
        any = any || moved != record;
        return moved;
    })};
    return any ? next : records;
}

bool Ahead(DateTime stamp, DateTime now) {
    // A stamp equal to `now` is not ahead: at 12:00, 12:00 stays and 12:01 moves. The largest time
    // is a marker, and moving it would start a stopped production.
    return stamp > now && stamp != DateTime::MaxValue();
}

/// The record with its stamp at `now` where the stamp lies ahead of it.
template <class T>
Shared<T> StampedNow(const Shared<T>& record, DateTime T::* stamp, DateTime now) {
    // The record must not be null here; `Moved` and the lambdas in `AnyAhead` check that before
    // calling.
    return Ahead((*record).*stamp, now) ? With(record, stamp, now) : record;
}

Shared<Activity> Started(const Shared<Activity>& activity, DateTime now) {
    return StampedNow(activity, &Activity::StartedAt, now);
}

Shared<Factory> Started(const Shared<Factory>& factory, DateTime now) {
    if (!factory->ActiveItem || !Ahead(factory->ActiveItem->StartedAt, now)) return factory;
    Factory::Builder next{*factory};
    // The new item is made from the id and the stamp alone, so any further field of the item would
    // have to be carried over here.
    next.ActiveItem = Share(FactoryActiveItem{factory->ActiveItem->Id, now});
    return next.Build();
}

Shared<Dormitory> Started(const Shared<Dormitory>& dormitory, DateTime now) {
    return StampedNow(dormitory, &Dormitory::ProductionStartedAt, now);
}

Shared<TradeItem> Started(const Shared<TradeItem>& trade, DateTime now) {
    return StampedNow(trade, &TradeItem::StartedAt, now);
}

/// A field or an ice field grows from `StartsAt` to `EndsAt`: both move back together.
template <class T>
Shared<T> Growing(const Shared<T>& field, DateTime now) {
    if (!Ahead(field->StartsAt, now)) return field;
    typename T::Builder next{*field};
    // With `now` at 10:00, a field growing from 12:00 to 15:00 becomes 10:00 to 13:00. One whose
    // end is not after its start gets zero length and ends at `now`, not before it.
    const TimeSpan length = field->EndsAt > field->StartsAt ? field->EndsAt - field->StartsAt : TimeSpan::Zero();
    next.StartsAt = now;
    next.EndsAt = now + length;
    return next.Build();
}

Shared<Trader> Trading(const Shared<Trader>& trader, DateTime now) {
    if (!trader) return trader;
    const List<TradeItem> items =
        Moved(trader->ActiveItems, [&](const Shared<TradeItem>& item) { return Started(item, now); });
    // `Moved` gives back the trader's own list when no item changed, and the trader then stays the
    // same instance too.
    if (items == trader->ActiveItems) return trader;
    Trader::Builder next{*trader};
    next.ActiveItems = items;
    return next.Build();
}

Shared<Train> Riding(const Shared<Train>& train, DateTime now) {
    // The ride is a record inside the train, so moving its stamp means rebuilding both, the ride
    // first.
    if (!train || !train->TrainRide || !Ahead(train->TrainRide->StartedAt, now)) return train;
    TrainRideItem::Builder ride{*train->TrainRide};
    ride.StartedAt = now;
    Train::Builder next{*train};
    next.TrainRide = ride.Build();
    return next.Build();
}

}  // namespace

Shared<World> Of(const Shared<World>& world, DateTime now) {
    // The null check must come first, since `AnyAhead` takes the world by reference.
    if (!world || !AnyAhead(*world, now)) return world;
    World::Builder next{*world};
    if (Ahead(world->CreatedAt, now)) next.CreatedAt = now;
    next.Activities = Moved(world->Activities, [&](const Shared<Activity>& each) { return Started(each, now); });
    next.Factories = Moved(world->Factories, [&](const Shared<Factory>& each) { return Started(each, now); });
    next.Dormitories = Moved(world->Dormitories, [&](const Shared<Dormitory>& each) { return Started(each, now); });
    next.Emitters = Moved(world->Emitters, [&](const Shared<Emitter>& each) { return Growing(each, now); });
    next.Aufeises = Moved(world->Aufeises, [&](const Shared<Aufeis>& each) { return Growing(each, now); });
    next.Trader = Trading(world->Trader, now);
    next.Train = Riding(world->Train, now);
    return next.Build();
}

bool AnyAhead(const World& world, DateTime now) {
    const auto started = [&](const auto& record) { return record && Started(record, now) != record; };
    const auto growing = [&](const auto& record) { return record && Growing(record, now) != record; };
    return Ahead(world.CreatedAt, now) || Any(world.Activities, started) || Any(world.Factories, started) ||
           Any(world.Dormitories, started) || Any(world.Emitters, growing) || Any(world.Aufeises, growing) ||
           Trading(world.Trader, now) != world.Trader || Riding(world.Train, now) != world.Train;
}

}  // namespace Borea::PastStamps
