#pragma once

#include <optional>
#include <string>

#include "model/actions/Actions.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "world/store/IStore.h"

namespace Borea {

// The fixes that several releases need.

/// Dispatches a changed copy of each record of one of the world's lists: `Sweep<SinkUpdated>(store, &World::Sinks,
/// ...)`.
template <class Action, class T, class Change>
void Sweep(IStore<World>& store, List<T> World::* list, Change change) {
    const List<T> records = (*store.State()).*list;
    for (const Shared<T>& record : records) {
        typename T::Builder next{*record};
        change(next);
        store.Dispatch(Action{next.Build()});
    }
}

/// Whether the player had finished the quest line of the old release.
bool HasNoActiveQuest(const IStore<World>& store);

/// Takes a finished journal on to a quest that the release added. Without a progress text the old one stays.
void ContinueFinishedJournal(IStore<World>& store, std::string questId, JournalState state,
                             std::optional<std::string> progress = std::nullopt);

/// The position of a quest in the line, or -1.
int QuestPosition(const std::string& questId, const ParamsWrapper& params);

/// Gives every sink what the configuration, which depends on the player's test group, now requires of it.
void UpdateAbGroup(IStore<World>& store, const ParamsWrapper& params);

/// The first configured building of the type, or none.
Shared<BuildingValue> FindBuildingValue(BuildingType type, const ParamsWrapper& params);

/// Adds that building at level 1, if one is configured.
void AddConfiguredBuilding(IStore<World>& store, BuildingType type, BuildingState state, const ParamsWrapper& params);

/// A settler in an obsolete state becomes idle.
void DropObsoleteState(Npc& npc);

/// A trade that old saves knew by its goods, under the id of its offer; absent when no offer has those goods.
Shared<TradeItem> KeyedByOffer(const TradeItem& item, const ParamsWrapper& params);

/// A settler with a building of its own that a release put into the quest line in place of a villager.
struct Newcomer {
    struct Pose {
        Point3 Position;
        float Yaw = 0;
    };

    std::string Id;
    NpcType Type{};
    BuildingType Building{};
    std::string ReplacesId;
    /// A player who is past this quest has missed the rescue, and finds the newcomer at work.
    std::string MarkerQuestId;
    Pose AtWork;
    Pose Frozen;
};

/// Places the newcomer and its building, and tells whether the player is past its quest.
bool PlaceNewcomer(IStore<World>& store, const Newcomer& newcomer, const ParamsWrapper& params);

}  // namespace Borea
