/*
 * Loads a table of collectable kinds once and answers lookups by world and variation from memory.
 * A failed load leaves the table null, which FindCollectableTypes turns into an empty list, just
 * as it does for an unknown world or variation.
 */
#include "activities/collections/WorldCollectablesService.h"

#include "activities/collections/ICollectionsService.h"
#include "base/Format.h"
#include "base/Sequences.h"
#include "http/Request.h"
#include "model/logger/ILoggerService.h"
#include "model/serialize/ISerializeService.h"
#include "model/world/World.h"

namespace Borea {

Task<> WorldCollectablesService::InitializeAsync() {
    if (_initialized) co_return;
    try {
        const std::string text = co_await Pluvo::Request(Pluvo::Text(Url)).Get().As<std::string>();
        _loadedWrapper = _serialize.FromString<WorldCollectablesDataWrapper>(text);
    } catch (...) {
        _loadedWrapper = nullptr;
        _logger.Error(Format("Parse error in {0} exception={1}", "WorldCollectablesService",
                             MessageOf(std::current_exception())));
    }
    // Set after a failure too, so a later call does not request the file again.
    _initialized = true;
}

List<CollectableType> WorldCollectablesService::FindCollectableTypes(const World& world,
                                                                     const ExpeditionLevelVersion& version) const {
    if (!_loadedWrapper) return List<CollectableType>::Empty();
    const auto entry = FirstOrDefault(
        _loadedWrapper->Data, [&](const Shared<WorldCollectables>& data) { return data->WorldName == version.Id; });
    if (!entry) return List<CollectableType>::Empty();
    // A variation that is absent and one that is an empty string both look up the "default" entry.
    const std::string variation = version.Variation.value_or("").empty() ? "default" : *version.Variation;
    const auto found = FirstOrDefault(entry->VersionsData, Where(&WorldVersion::Version, variation));
    if (!found || !found->CollectableTypes.IsPresent()) return List<CollectableType>::Empty();
    // Until the holes are unlocked, Fossil is filtered out of the answer while the other kinds are
    // still reported.
    if (_collections.HolesUnlocked(world)) return found->CollectableTypes;
    return List<CollectableType>(
        Filter(found->CollectableTypes, [](CollectableType type) { return type != CollectableType::Fossil; }));
}

}  // namespace Borea
