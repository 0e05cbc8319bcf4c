#pragma once

#include "base/Format.h"
#include "model/actions/IReducerContext.h"
#include "model/common/RecordChanges.h"
#include "model/expeditions/ExpeditionExtensions.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "world/store/ReducerRegistry.h"

namespace Borea {

// The steps that reducers share.

/// Warns that an action was skipped, and gives the world as it was.
template <class... Arguments>
Shared<World> Skip(const Shared<World>& world, const IReducerContext& context, std::string_view warning,
                   const Arguments&... arguments) {
    context.Logger().Warning(Format(warning, arguments...));
    return world;
}

/// Appends the record to one of the world's lists, or warns with its id when the list has that id.
template <class T>
Shared<World> AddRecord(const Shared<World>& world, List<T> World::* list, const Shared<T>& record,
                        const IReducerContext& context, std::string_view warning) {
    if (Any((*world).*list, HasId(record->Id))) return Skip(world, context, warning, record->Id);
    return With(world, list, ((*world).*list).With(record));
}

/// Puts the record in place of those with its id, if there are any.
template <class T>
Shared<World> UpdateRecord(const Shared<World>& world, List<T> World::* list, const Shared<T>& record) {
    return With(world, list, Replacing((*world).*list, record));
}

/// The same, but warns with the id when there is none.
template <class T>
Shared<World> UpdateRecord(const Shared<World>& world, List<T> World::* list, const Shared<T>& record,
                           const IReducerContext& context, std::string_view warning) {
    if (!Any((*world).*list, HasId(record->Id))) return Skip(world, context, warning, record->Id);
    return UpdateRecord(world, list, record);
}

/// Changes one field of a record that the world has one of, such as its hunger.
template <class T, class Field>
Shared<World> UpdateField(const Shared<World>& world, Shared<T> World::* record, Field T::* field,
                          std::type_identity_t<Field> value) {
    return With(world, record, With((*world).*record, field, std::move(value)));
}

/// Counts something towards the objectives, if the world is that of an expedition.
void CountObjective(World::Builder& next, const auto& objective) {
    if (next.Type == WorldType::Temporary && next.Expedition) next.Expedition = AddSafe(*next.Expedition, objective);
}

/// A place in a building; absent for no building.
inline Shared<BuildingIndex> PlaceIn(const std::string& buildingId, int floor, bool inside) {
    return buildingId.empty() ? nullptr : Share(BuildingIndex{buildingId, floor, inside});
}

}  // namespace Borea
