/*
 * Holds the steps that several release upgrades share. Steps that change the world read the
 * store's current state, look up the configuration by id, type or goods, and dispatch a changed
 * copy. Quest progress is compared by position in the configured quest list. PlaceNewcomer joins
 * these parts: it judges the player's position once and derives the building's state, the
 * settler's state and the pose from it.
 */
#include "world/migrations/MigrationFixes.h"

namespace Borea {
namespace {

/// A player who has finished the line stands at its last quest.
bool IsPast(const std::string& markerQuestId, const IStore<World>& store, const ParamsWrapper& params) {
    // With ten quests a finished player stands at 9, so a marker at 8 is past and a marker at 9 is
    // not.
    const int position = HasNoActiveQuest(store) ? OrBlank(params.Progress).Quests.Count() - 1
                                                 : QuestPosition(store.State()->Journal->ActiveQuestId, params);
    return QuestPosition(markerQuestId, params) < position;
}

}  // namespace

bool HasNoActiveQuest(const IStore<World>& store) {
    // A world without a journal counts as finished too, which is why IsPast may read the journal
    // directly once this is false.
    return OrBlank(store.State()->Journal).ActiveQuestId.empty();
}

void ContinueFinishedJournal(IStore<World>& store, std::string questId, JournalState state,
                             std::optional<std::string> progress) {
    // A player in the middle of a quest keeps the journal untouched.
    if (!HasNoActiveQuest(store)) return;
    Journal::Builder journal{OrBlank(store.State()->Journal)};
    journal.ActiveQuestId = std::move(questId);
    journal.State = state;
    if (progress) journal.CurrentValue = *std::move(progress);
    store.Dispatch(JournalForceUpdated{journal.Build()});
}

int QuestPosition(const std::string& questId, const ParamsWrapper& params) {
    return FindIndex(OrBlank(params.Progress).Quests, HasId(questId));
}

void UpdateAbGroup(IStore<World>& store, const ParamsWrapper& params) {
    const List<Sink> sinks = store.State()->Sinks;
    for (const auto& sink : sinks) {
        // A sink without a configured value keeps its old requirement.
        if (const auto value = FirstOrDefault(OrBlank(params.Sinks).Values, HasId(sink->Id))) {
            store.Dispatch(SinkUpdated{With(sink, &Sink::Required, value->RequiredValues)});
        }
    }
}

Shared<BuildingValue> FindBuildingValue(BuildingType type, const ParamsWrapper& params) {
    return FirstOrDefault(OrBlank(params.Buildings).Values, Where(&BuildingValue::BuildingType, type));
}

void AddConfiguredBuilding(IStore<World>& store, BuildingType type, BuildingState state, const ParamsWrapper& params) {
    if (const auto value = FindBuildingValue(type, params)) {
        store.Dispatch(BuildingAdded{Share(Building{value->Id, type, state, 1})});
    }
}

void DropObsoleteState(Npc& npc) {
    if (npc.State == NpcState::Working || npc.State == NpcState::Hungry) npc.State = NpcState::Idle;
}

Shared<TradeItem> KeyedByOffer(const TradeItem& item, const ParamsWrapper& params) {
    const auto offer = FirstOrDefault(OrBlank(params.Trader).Values, [&](const Shared<TraderValue>& value) {
        // Goods and tool must both match. The trade keeps its start time under the new id.
        return Equals(value->Collectable, item.Collectable) && Equals(value->Tool, item.Tool);
    });
    return offer ? Share(TradeItem{offer->Id, item.StartedAt}) : nullptr;
}

bool PlaceNewcomer(IStore<World>& store, const Newcomer& newcomer, const ParamsWrapper& params) {
    const bool isPast = IsPast(newcomer.MarkerQuestId, store, params);
    AddConfiguredBuilding(store, newcomer.Building, isPast ? BuildingState::Active : BuildingState::Locked, params);

    const Newcomer::Pose& pose = isPast ? newcomer.AtWork : newcomer.Frozen;
    // The settler is placed even when no building of its type is configured.
    store.Dispatch(NpcRemoved{newcomer.ReplacesId});
    store.Dispatch(NpcAdded{Share(Npc{.Id = newcomer.Id,
                                      .Type = newcomer.Type,
                                      .State = isPast ? NpcState::Idle : NpcState::Frozen,
                                      .Locality = LocalityType::Home,
                                      .Position = pose.Position,
                                      .Rotation = AsQuat(Quaternion::AngleAxis(pose.Yaw, Vector3::Up))})});
    return isPast;
}

}  // namespace Borea
