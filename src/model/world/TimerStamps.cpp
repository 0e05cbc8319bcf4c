#include "model/world/TimerStamps.h"

#include "base/Sequences.h"

namespace Borea::PastStamps {
namespace {

/// The list itself when no record in it changes, so that what compares by instance sees no change.
template <class T, class Changed>
List<T> Moved(const List<T>& records, Changed changed) {
    bool any = false;
    List<T> next{Map(records, [&](const Shared<T>& record) -> Shared<T> {
        Shared<T> moved = record ? changed(record) : record;
        any = any || moved != record;
        return moved;
    })};
    return any ? next : records;
}

bool Ahead(DateTime stamp, DateTime now) {
    return stamp > now && stamp != DateTime::MaxValue();
}

Shared<Activity> Started(const Shared<Activity>& activity, DateTime now) {
    if (!Ahead(activity->StartedAt, now)) return activity;
    Activity::Builder next{*activity};
    next.StartedAt = now;
    return next.Build();
}

Shared<Factory> Started(const Shared<Factory>& factory, DateTime now) {
    if (!factory->ActiveItem || !Ahead(factory->ActiveItem->StartedAt, now)) return factory;
    Factory::Builder next{*factory};
    next.ActiveItem = Share(FactoryActiveItem{factory->ActiveItem->Id, now});
    return next.Build();
}

Shared<Dormitory> Started(const Shared<Dormitory>& dormitory, DateTime now) {
    if (!Ahead(dormitory->ProductionStartedAt, now)) return dormitory;
    Dormitory::Builder next{*dormitory};
    next.ProductionStartedAt = now;
    return next.Build();
}

Shared<TradeItem> Started(const Shared<TradeItem>& trade, DateTime now) {
    if (!Ahead(trade->StartedAt, now)) return trade;
    TradeItem::Builder next{*trade};
    next.StartedAt = now;
    return next.Build();
}

/// A field or an ice field grows from `StartsAt` to `EndsAt`: both move back together.
template <class T>
Shared<T> Growing(const Shared<T>& field, DateTime now) {
    if (!Ahead(field->StartsAt, now)) return field;
    typename T::Builder next{*field};
    const TimeSpan length = field->EndsAt > field->StartsAt ? field->EndsAt - field->StartsAt : TimeSpan::Zero();
    next.StartsAt = now;
    next.EndsAt = now + length;
    return next.Build();
}

Shared<Trader> Trading(const Shared<Trader>& trader, DateTime now) {
    if (!trader) return trader;
    const List<TradeItem> items =
        Moved(trader->ActiveItems, [&](const Shared<TradeItem>& item) { return Started(item, now); });
    if (items == trader->ActiveItems) return trader;
    Trader::Builder next{*trader};
    next.ActiveItems = items;
    return next.Build();
}

Shared<Train> Riding(const Shared<Train>& train, DateTime now) {
    if (!train || !train->TrainRide || !Ahead(train->TrainRide->StartedAt, now)) return train;
    TrainRideItem::Builder ride{*train->TrainRide};
    ride.StartedAt = now;
    Train::Builder next{*train};
    next.TrainRide = ride.Build();
    return next.Build();
}

}  // namespace

Shared<World> Of(const Shared<World>& world, DateTime now) {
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
