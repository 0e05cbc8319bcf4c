/*
 * Finds a world's records by id, readies its lists after it is built or read, and sums up its
 * inventories and settlers. Hurdles, settlers, enemies and ice hurdles are found through id
 * indexes, while sinks, sources and buildings are searched in their lists. `OnBuilt` and `OnRead`
 * both end by updating the indexes, after the lists have been filled in or checked.
 */
#include "model/world/World.h"

#include "base/Errors.h"
#include "base/Format.h"
#include "base/RecordJson.h"
#include "base/Sequences.h"

// The header declares this instantiation `extern`, so sources that include it link to this one
// instead of making their own.
template const Base::RecordSchema& Base::SchemaOf<Borea::World>();

namespace Borea {
namespace {

template <class T>
List<T> OrEmpty(const List<T>& list) {
    return list.IsPresent() ? list : List<T>::Empty();
}

template <class T>
Shared<T> FirstWithId(const List<T>& records, const std::string& id) {
    // Entries may be null and are passed over.
    return FirstOrDefault(records, [&](const Shared<T>& record) { return record && record->Id == id; });
}

bool IsAvailable(const Shared<Npc>& npc) {
    // Depends on the order of `NpcState`: everything up to and including `Delivered` is left out.
    // The record must not be null.
    return npc->Locality == LocalityType::Home && !IsManualControl(npc->Type) && npc->State > NpcState::Delivered;
}

}  // namespace

int World::Level() const {
    // A temporary world without an expedition falls back to `DefaultLevel` as well.
    return Type != WorldType::Default && Expedition ? Expedition->Level : DefaultLevel;
}

Shared<Sink> World::FindSink(const std::string& id) const {
    return FirstWithId(Sinks, id);
}

Shared<Source> World::FindSource(const std::string& id) const {
    return FirstWithId(Sources, id);
}

Shared<Building> World::FindBuilding(const std::string& id) const {
    return FirstWithId(Buildings, id);
}

Shared<Hurdle> World::FindHurdle(const std::string& id) const {
    return _hurdlesCache.Find(Hurdles, id);
}

Shared<Npc> World::FindNpc(const std::string& id) const {
    return _npcCache.Find(Npc, id);
}

Shared<Enemy> World::FindEnemy(const std::string& id) const {
    return _enemiesCache.Find(Enemies, id);
}

Shared<AufeisHurdle> World::FindAufeisHurdle(const std::string& id) const {
    return _aufeisHurdlesCache.Find(AufeisHurdles, id);
}

World World::Blank() {
    World blank;
    blank.Locality = LocalityType::None;
    return blank;
}

void World::OnBuilt() {
    // The lists are made present before they are indexed.
    Hurdles = OrEmpty(Hurdles);
    Npc = OrEmpty(Npc);
    Enemies = OrEmpty(Enemies);
    AufeisHurdles = OrEmpty(AufeisHurdles);
    UpdateIndexes();
}

/// No locality holds more of one kind of thing than this; a save with more was made by no game, and would hold the
/// loading screen for minutes.
constexpr std::size_t MostRecordsOfAKind = 10'000;

void World::OnRead() {
    const auto limit = [](std::string_view kind, const auto& records) {
        // Exactly 10,000 records pass and 10,001 throw. An absent list passes and, unlike in
        // `OnBuilt`, stays absent. The checks run before the indexes are updated, so an oversized
        // list is refused before that work.
        if (records.IsPresent() && records.size() > MostRecordsOfAKind) {
            throw FormatError(Format("the world holds {0} {1}, more than any locality", records.size(), kind));
        }
    };
    limit("sinks", Sinks);
    limit("sources", Sources);
    limit("settlers", Npc);
    limit("enemies", Enemies);
    limit("enemy areas", EnemyAreas);
    limit("activities", Activities);
    limit("buildings", Buildings);
    limit("emitters", Emitters);
    limit("factories", Factories);
    limit("dormitories", Dormitories);
    limit("aufeises", Aufeises);
    limit("signs", Signs);
    limit("holes", Holes);
    limit("transports", Transports);
    UpdateIndexes();
}

void World::UpdateIndexes() {
    _hurdlesCache.Update(Hurdles);
    _npcCache.Update(Npc);
    _enemiesCache.Update(Enemies);
    _aufeisHurdlesCache.Update(AufeisHurdles);
}

inline namespace WorldExtensions {

List<Collectable> InventorySafe(const World& world, InventoryType type) {
    switch (type) {
        case InventoryType::World: return OrEmpty(world.Collectables);
        // Without a character the list is absent, which `OrEmpty` turns into an empty one.
        case InventoryType::Character: return OrEmpty(world.Character ? world.Character->Collectables : nullptr);
    }
    // Reached only by a value outside the enumeration, since both cases above return.
    throw ArgumentError(Format("type is out of range: {0}", type));
}

CompositeCollectable CombinedInventory(const World& world) {
    return CompositeCollectable{world.Collectables}.Increase(InventorySafe(world, InventoryType::Character));
}

int AvailableNpcCount(const World& world) {
    return CountIf(world.Npc, IsAvailable);
}

int AvailableAndVisibleNpcCount(const World& world) {
    // Together with `IsAvailable` this keeps the states strictly between `Delivered` and `Hidden`,
    // so it too depends on their order.
    return CountIf(world.Npc, [](const auto& npc) { return IsAvailable(npc) && npc->State < NpcState::Hidden; });
}

}  // namespace WorldExtensions
}  // namespace Borea
