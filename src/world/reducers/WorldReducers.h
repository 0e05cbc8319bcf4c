#pragma once

namespace Borea {

class ReducerRegistry;

/// The character, its tools, the inventories, its transports and the city it is in.
void RegisterCharacterReducers(ReducerRegistry& registry);
/// Sinks and sources.
void RegisterDeliveryReducers(ReducerRegistry& registry);
/// Snow, hurdles, fields, ice, dig holes and signs.
void RegisterTerrainReducers(ReducerRegistry& registry);
/// Buildings and their timed activities.
void RegisterBuildingReducers(ReducerRegistry& registry);
/// Factories and dormitories.
void RegisterProductionReducers(ReducerRegistry& registry);
/// Settlers, their orders and their hunger.
void RegisterSettlerReducers(ReducerRegistry& registry);
/// The trader and the train.
void RegisterTradeReducers(ReducerRegistry& registry);
void RegisterCollectionReducers(ReducerRegistry& registry);

}  // namespace Borea
