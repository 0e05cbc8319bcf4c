/*
 * Builds the one table of reducers that the stores search by action type, by letting each group of
 * reducers register itself.
 */
#include "world/store/ReducerRegistry.h"

#include "base/Format.h"
#include "world/reducers/ExpeditionReducers.h"
#include "world/reducers/QuestReducers.h"
#include "world/reducers/WorldReducers.h"

namespace Borea {

const ReducerRegistry& ReducerRegistry::All() {
    // Built on the first call and shared from then on. If a registration throws, the table is not
    // kept and the next call tries again.
    static const ReducerRegistry all = [] {
        ReducerRegistry registry;
        RegisterCharacterReducers(registry);
        RegisterDeliveryReducers(registry);
        RegisterTerrainReducers(registry);
        RegisterBuildingReducers(registry);
        RegisterProductionReducers(registry);
        RegisterSettlerReducers(registry);
        RegisterTradeReducers(registry);
        RegisterCollectionReducers(registry);
        RegisterQuestReducers(registry);
        RegisterExpeditionReducers(registry);
        return registry;
    }();
    return all;
}

const IReducer<World>* ReducerRegistry::Find(std::string_view type) const {
    const auto found = _reducers.find(type);
    return found == _reducers.end() ? nullptr : found->second.get();
}

// The key is a view, not a copy, so the text of the type must live as long as the registry. A
// second reducer for the same type throws instead of replacing the first.
void ReducerRegistry::Add(std::string_view type, std::unique_ptr<IReducer<World>> reducer) {
    if (!_reducers.emplace(type, std::move(reducer)).second) {
        throw InvalidOperationError(Format("the action {0} has two reducers", type));
    }
}

}  // namespace Borea
