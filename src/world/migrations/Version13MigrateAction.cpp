/*
 * Moves a world with one city into the layout with several, and ties trades and expeditions to
 * configured offers and localities. FixWorld sets the cities, stamps Home on sinks, sources and
 * settlers, and then converts the trader; the user step turns the ids of expedition records into
 * localities. Old trades are looked up among the configured offers by their goods, and what no
 * offer matches is dropped.
 */
#include "world/migrations/Version13MigrateAction.h"

#include "base/Format.h"
#include "base/Text.h"
#include "framework/params/IParamsService.h"
#include "model/user/Properties.h"
#include "world/migrations/MigrationFixes.h"

namespace Borea {
namespace {

void CitiesUpdate(IStore<World>& store) {
    store.Dispatch(CityChanged{{LocalityType::None, LocalityType::Home}});
    // A world that was not marked gets no mark for Home.
    if (store.State()->Marked) store.Dispatch(CityMarkedUpdated{LocalityType::Home});
}

NpcState StateOf(NpcFrozenState state) {
    switch (state) {
        case NpcFrozenState::Frozen: return NpcState::Frozen;
        case NpcFrozenState::Roped: return NpcState::Roped;
        case NpcFrozenState::Delivered: return NpcState::Delivered;
        // Any other old value becomes None.
        default: return NpcState::None;
    }
}

void NpcsUpdate(IStore<World>& store, const ParamsWrapper& params) {
    // Looked up once for the whole sweep; blank when no train is configured.
    const std::string trainId = OrBlank(FindBuildingValue(BuildingType::Train, params)).Id;
    Sweep<NpcUpdated>(store, &World::Npc, [&](Npc& npc) {
        npc.Locality = LocalityType::Home;
        if (npc.Type == NpcType::TrainStocker) {
            npc.Building = Share(BuildingIndex{.Id = trainId, .Floor = 1});
            npc.CurrentLocationId = trainId;
        }
        // FrozenState counts only for a settler whose state is Frozen: Frozen with Roped becomes
        // Roped, while Idle with Roped stays Idle.
        if (npc.State == NpcState::Frozen) npc.State = StateOf(npc.FrozenState);
    });
}

/// The offers of the goods and tools that were traded.
List<std::string> TradedIdsOf(const Trader& trader, const ParamsWrapper& params) {
    const List<TraderValue>& offers = OrBlank(params.Trader).Values;
    const auto offerOfItem = [&](const Shared<Collectable>& item) {
        return FirstOrDefault(offers, [&](const auto& offer) { return Equals(offer->Collectable, item); });
    };
    const auto offerOfTool = [&](const Shared<Tool>& tool) {
        // An offer with goods is left to offerOfItem, so a tool finds just the offers that have a
        // tool and no goods.
        return FirstOrDefault(offers,
                              [&](const auto& offer) { return !offer->Collectable && Equals(offer->Tool, tool); });
    };
    const List<TraderValue> traded =
        Concat(Map(WithoutAbsent(trader.TradedItems), offerOfItem), Map(trader.TradedTools, offerOfTool));
    return Map(WithoutAbsent(traded), &TraderValue::Id);
}

/// What already has ids, from an earlier run, is kept.
void TraderUpdate(IStore<World>& store, const ParamsWrapper& params) {
    if (!store.State()->Trader) return;
    Trader::Builder trader{*store.State()->Trader};
    if (trader.TradedIds.empty()) trader.TradedIds = TradedIdsOf(trader, params);
    // KeyedByOffer returns null for a trade whose goods no offer has, and such trades are filtered
    // out here.
    trader.ActiveItems = WithoutAbsent<TradeItem>(Map(trader.ActiveItems, [&](const Shared<TradeItem>& item) {
        return item->Id.empty() ? KeyedByOffer(*item, params) : item;
    }));
    store.Dispatch(TraderUpdated{trader.Build()});
}

/// A record without an id, as the upgrade to 0.11 makes them, already has its locality.
Shared<ExpeditionIndex> WithLocality(const Shared<ExpeditionIndex>& record) {
    if (record->Id.empty()) return record;
    const auto locality = FindFirst(EnumValues<LocalityType>(), [&](auto type) { return NameOf(type) == record->Id; });
    // One unknown name stops the user step before any of its changes is stored; the world step has
    // been persisted by then.
    if (!locality) throw FormatError(Format("{0} names no locality", Quoted(record->Id)));
    return With(record, &ExpeditionIndex::Locality, *locality);
}

/// Sinks and sources made before there were two cities stand in Home.
void SinksUpdate(IStore<World>& store) {
    Sweep<SinkUpdated>(store, &World::Sinks, [](Sink& sink) { sink.Locality = LocalityType::Home; });
}

void SourcesUpdate(IStore<World>& store) {
    Sweep<SourceUpdated>(store, &World::Sources, [](Source& source) { source.Locality = LocalityType::Home; });
}

}  // namespace

void Version13MigrateAction::FixWorld(IStore<World>& store) {
    const auto params = _params.Current<ParamsWrapper>();
    CitiesUpdate(store);
    SinksUpdate(store);
    SourcesUpdate(store);
    NpcsUpdate(store, *params);
    TraderUpdate(store, *params);
}

Task<> Version13MigrateAction::UserUpdateAsync() {
    const auto properties = Props();
    return StoreAsync(With(properties, &Properties::Expeditions, Map(properties->Expeditions, WithLocality)));
}

}  // namespace Borea
