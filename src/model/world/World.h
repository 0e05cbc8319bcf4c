#pragma once

#include <string>

#include "model/activities/Activity.h"
#include "model/activities/Hole.h"
#include "model/activities/Trader.h"
#include "model/activities/Train.h"
#include "model/activities/Transport.h"
#include "model/buildings/Building.h"
#include "model/buildings/Dormitory.h"
#include "model/buildings/Factory.h"
#include "model/character/Character.h"
#include "model/collectables/CompositeCollectable.h"
#include "model/collections/Collections.h"
#include "model/enemies/Enemy.h"
#include "model/enemies/EnemyArea.h"
#include "model/expeditions/Expedition.h"
#include "model/objects/Aufeis.h"
#include "model/objects/Emitter.h"
#include "model/objects/Hurdle.h"
#include "model/objects/Obstacle.h"
#include "model/objects/Sign.h"
#include "model/objects/Sink.h"
#include "model/objects/Source.h"
#include "model/quests/Journal.h"
#include "model/settlers/Counter.h"
#include "model/settlers/Hunger.h"
#include "model/settlers/Npc.h"
#include "model/world/IdIndex.h"

namespace Borea {

/// All the saved state of the cities, or the state of one expedition. Any record or list may be absent.
struct World {
    using Builder = RecordBuilder<World>;

    static constexpr int DefaultLevel = 1;

    std::string Id;
    WorldType Type = WorldType::Default;
    LocalityType Locality = LocalityType::Home;
    DateTime CreatedAt;
    Shared<Borea::Character> Character;
    Shared<Borea::Journal> Journal;
    Shared<Borea::Hunger> Hunger;
    Shared<Borea::Counter> Counter;
    Shared<Borea::Trader> Trader;
    Shared<Borea::Train> Train;
    Shared<Borea::Collections> Collections;
    Shared<Borea::Expedition> Expedition;
    /// The localities whose initial records have been merged into this world.
    List<LocalityType> LocalitiesMarked;
    /// The currencies.
    List<Collectable> Collectables;
    List<Sink> Sinks;
    List<Source> Sources;
    List<Obstacle> Obstacles;
    List<Hurdle> Hurdles;
    List<Borea::Npc> Npc;
    List<Enemy> Enemies;
    List<EnemyArea> EnemyAreas;
    List<Activity> Activities;
    List<Building> Buildings;
    List<Emitter> Emitters;
    List<Factory> Factories;
    List<Dormitory> Dormitories;
    List<Aufeis> Aufeises;
    List<AufeisHurdle> AufeisHurdles;
    List<Sign> Signs;
    List<Hole> Holes;
    List<Transport> Transports;
    /// Obsolete: in old saves, whether Home had been merged.
    bool Marked = false;

    /// The expedition's level in a temporary world, else `DefaultLevel`.
    int Level() const;

    /// The first record with the id, or none.
    Shared<Sink> FindSink(const std::string& id) const;
    Shared<Source> FindSource(const std::string& id) const;
    Shared<Building> FindBuilding(const std::string& id) const;

    /// The last record with the id, or none, in constant time.
    Shared<Hurdle> FindHurdle(const std::string& id) const;
    Shared<Borea::Npc> FindNpc(const std::string& id) const;
    Shared<Enemy> FindEnemy(const std::string& id) const;
    Shared<AufeisHurdle> FindAufeisHurdle(const std::string& id) const;

    /// One of the four above, by kind; Aufeis means an ice block. Throws `NotSupportedError` for any other kind and
    /// `InvalidCastError` when the record found is not a `T`.
    template <class T>
    Shared<T> FindById(ObjectType type, const std::string& id) const {
        switch (type) {
            case ObjectType::Hurdle: return Cast<T>(FindHurdle(id));
            case ObjectType::Npc: return Cast<T>(FindNpc(id));
            case ObjectType::Enemy: return Cast<T>(FindEnemy(id));
            case ObjectType::Aufeis: return Cast<T>(FindAufeisHurdle(id));
            default: throw NotSupportedError("finding a " + NameOf(type) + " by id is not implemented");
        }
    }

    /// An empty builder has no locality, while a save without one is at Home.
    static World Blank();
    /// The four indexed lists become empty if they are absent.
    void OnBuilt();
    void OnRead();

    static void Fields(auto&& field) {
        field("id", &World::Id);
        field("type", &World::Type);
        field("locality", &World::Locality);
        field("createdAt", &World::CreatedAt);
        field("character", &World::Character);
        field("journal", &World::Journal);
        field("hunger", &World::Hunger);
        field("counter", &World::Counter);
        field("trader", &World::Trader);
        field("train", &World::Train);
        field("collections", &World::Collections);
        field("expedition", &World::Expedition);
        field("localitiesMarked", &World::LocalitiesMarked);
        field("collectables", &World::Collectables);
        field("sinks", &World::Sinks);
        field("sources", &World::Sources);
        field("obstacles", &World::Obstacles);
        field("hurdles", &World::Hurdles, HurdlesConverter{});
        field("npc", &World::Npc);
        field("enemies", &World::Enemies);
        field("enemyAreas", &World::EnemyAreas);
        field("activities", &World::Activities);
        field("buildings", &World::Buildings);
        field("emitters", &World::Emitters);
        field("factories", &World::Factories);
        field("dormitories", &World::Dormitories);
        field("aufeises", &World::Aufeises);
        field("aufeisesHurdles", &World::AufeisHurdles);
        field("signs", &World::Signs);
        field("holes", &World::Holes);
        field("transports", &World::Transports);
        field("marked", &World::Marked);
    }

private:
    template <class T, class Found>
    static Shared<T> Cast(const Shared<Found>& found) {
        if constexpr (std::is_same_v<T, Found>) return found;
        if (!found) return nullptr;
        throw InvalidCastError(Format("can't cast {0} to {1}", TypeName<Found>(), TypeName<T>()));
    }

    void UpdateIndexes();

    IdIndex<Hurdle> _hurdlesCache;
    IdIndex<Borea::Npc> _npcCache;
    IdIndex<Enemy> _enemiesCache;
    IdIndex<AufeisHurdle> _aufeisHurdlesCache;
};

inline namespace WorldExtensions {

/// The currencies or what the character carries; never absent.
List<Collectable> InventorySafe(const World& world, InventoryType type);
CompositeCollectable CombinedInventory(const World& world);

/// The rescued settlers at Home, without the manually controlled kinds.
int AvailableNpcCount(const World& world);
/// Those of them that are about in the town.
int AvailableAndVisibleNpcCount(const World& world);

}  // namespace WorldExtensions

}  // namespace Borea

extern template const Base::RecordSchema& Base::SchemaOf<Borea::World>();
