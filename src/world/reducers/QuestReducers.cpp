/*
 * Applies journal actions, finished talks and triggers, and quest events to the world. Progress
 * and moving on are separate steps: talks and triggers can only mark the journal complete through
 * QuestProgress, and a later JournalUpdated action closes the quest, grants its rewards and opens
 * the next one. Reducers return a new world built from the one they get, and the helpers that take
 * a World::Builder edit that copy before it is built. Opening a quest asks NextComplete for its
 * head start, so a quest may be complete from its first moment.
 */
#include "world/reducers/QuestReducers.h"

#include "model/actions/ObjectActions.h"
#include "model/actions/QuestActions.h"
#include "model/analytics/CommerceEvents.h"
#include "model/analytics/ProgressEvents.h"
#include "model/quests/JournalQuery.h"
#include "world/reducers/Inventories.h"
#include "world/reducers/QuestHeadStart.h"
#include "world/reducers/QuestProgress.h"
#include "world/reducers/Reducing.h"

namespace Borea {
namespace {

void GrantRewards(World::Builder& next, const QuestValue& quest, IAnalyticsService& analytics) {
    for (const auto& reward : WithoutAbsent(quest.Rewards)) {
        const InventoryType inventory = AsInventoryType(reward->Type);
        // Read from `next` and not from the original world, so that several rewards for the same
        // inventory add up. It also gives the analytics event the stock just before this reward.
        const List<Collectable> before = InventorySafe(next, inventory);
        SetInventory(next, inventory, CompositeCollectable{before}.Increase(*reward));
        if (reward->Amount > 0) {
            analytics.Event(ResourceReceived{reward, ResourceSourceType::Journal, before, quest.Id, nullptr});
        }
    }
}

/// Closes the active quest and opens the next. The rewards do not count towards the next one's head start.
Shared<World> MoveToNextQuest(const Shared<World>& world, const IReducerContext& context) {
    IAnalyticsService& analytics = context.Analytics();
    const List<QuestValue>& line = OrBlank(context.Params().Progress).Quests;
    // Requires a world with a journal, as the pointer is dereferenced unchecked.
    Journal::Builder journal{*world->Journal};
    World::Builder next{*world};

    // Built on the old journal, so it keeps describing the quest being closed after the builder's
    // ActiveQuestId is overwritten. The index of the next quest below relies on that.
    const JournalQuery active{world->Journal, context.Params()};
    analytics.Event(LevelCompleted{journal.ActiveQuestId, active.Index()});
    if (active.Quest()) GrantRewards(next, *active.Quest(), analytics);

    // An empty id opens the first quest of the line. Otherwise the one after the active quest is
    // taken: in a line a, b, c, closing b opens c, and closing c leaves no quest.
    const Shared<QuestValue> quest =
        journal.ActiveQuestId.empty() ? FirstOrDefault(line) : NextOrDefault(line, HasId(journal.ActiveQuestId));
    const QuestHeadStart headStart = NextComplete(world, context.Params(), quest);
    journal.ActiveQuestId = OrBlank(quest).Id;
    // A quest that is already fulfilled opens as Complete and stays active until another action
    // closes it, so one call moves on by one quest at most. With no next quest, the head start is
    // incomplete and the state is Start.
    journal.State = headStart.Complete ? JournalState::Complete : JournalState::Start;
    journal.CurrentValue = headStart.Value;
    next.Journal = journal.Build();

    if (quest) {
        const int index = active.Index() + 1;
        analytics.Event(LevelStarted{quest->Id, index});
        if (headStart.Complete) analytics.Event(LevelCompleted{quest->Id, index});
    }
    return next.Build();
}

Shared<World> UpdateJournalReducer(const Shared<World>& world, const JournalUpdated& action,
                                   const IReducerContext& context) {
    // ForceUpdate writes the Complete state without closing the quest: no rewards, no events and
    // no next quest.
    if (action.State == JournalState::Complete && !action.ForceUpdate) return MoveToNextQuest(world, context);
    return UpdateField(world, &World::Journal, &Journal::State, action.State);
}

// Replaces the whole journal, quest id and progress text included, without granting rewards or
// sending events.
Shared<World> ForceUpdateJournalReducer(const Shared<World>& world, const JournalForceUpdated& action,
                                        const IReducerContext&) {
    return With(world, &World::Journal, action.Journal);
}

Shared<World> CompleteTalkReducer(const Shared<World>& world, const TalkCompleted& action,
                                  const IReducerContext& context) {
    // QuestProgress only refers to the world and the params, which both outlive this temporary.
    // The returned journal replaces the old one even when it is the same instance.
    return With(world, &World::Journal, QuestProgress{*world, context.Params()}.OnTalkCompleted(action.Id));
}

Shared<World> CompleteTriggerReducer(const Shared<World>& world, const TriggerCompleted& action,
                                     const IReducerContext& context) {
    return With(world, &World::Journal, QuestProgress{*world, context.Params()}.OnTriggerCompleted(action.Id));
}

// Sets hunger to 1, drops the current order of each settler and makes the next one due now. The
// clock is read here, so applying the same action twice gives different times.
void FeedEveryone(World::Builder& next) {
    next.Hunger = With(next.Hunger, &Hunger::Value, 1);
    next.Npc = Map(next.Npc, [](const Shared<Npc>& npc) {
        Npc::Builder fed{*npc};
        fed.NextOrderAt = DateTime::Now();
        fed.Order = nullptr;
        return fed.Build();
    });
}

/// Changes the first record with the id, if there is one.
template <class T, class Change>
void ChangeFirst(List<T>& records, const std::string& id, Change change) {
    const int index = FindIndex(records, HasId(id));
    if (index < 0) return;
    // The record is copied, changed and put back at its index, so worlds that share the old record
    // do not see the change and the order of the list is kept.
    typename T::Builder next{*records[index]};
    change(next);
    records = records.WithAt(index, next.Build());
}

void ApplyTo(World::Builder& next, const UnlockedObject& object) {
    switch (object.Type) {
        case ObjectType::Custom:
            // Custom objects with another id are ignored.
            if (object.Id == "hunger") FeedEveryone(next);
            break;
        case ObjectType::Obstacle:
            ChangeFirst(next.Obstacles, object.Id, [](Obstacle& snow) { snow.Type = ObstacleType::Avalanche; });
            break;
        case ObjectType::Building:
            ChangeFirst(next.Buildings, object.Id, [](Building& building) {
                // A bonfire is ready as soon as it is unlocked, while other buildings appear
                // broken and still need repair.
                building.State = building.Type == BuildingType::Bonfire ? BuildingState::Idle : BuildingState::Broken;
            });
            break;
        case ObjectType::Npc:
            ChangeFirst(next.Npc, object.Id, [&](Npc& npc) {
                // The postfix names the state to set, and an empty one means Frozen.
                npc.State = object.Postfix.empty() ? NpcState::Frozen : ParseEnum<NpcState>(object.Postfix);
                // Only a frozen settler is detached from its building and locations; one put into
                // another state keeps them.
                if (npc.State != NpcState::Frozen) return;
                npc.Building = nullptr;
                npc.CurrentLocationId.clear();
                npc.NextLocationId.clear();
            });
            break;
        default: break;
    }
}

Shared<World> ApplyEventReducer(const Shared<World>& world, const EventApplied& action, const IReducerContext&) {
    World::Builder next{*world};
    // Objects are applied in order to the same builder, so a later one sees and may override what
    // an earlier one did. The event itself must not be null.
    for (const auto& object : action.Event->Values()) ApplyTo(next, *object);
    return next.Build();
}

}  // namespace

// The reducers are local to this source file, so a new one takes effect only once it is added to
// this list.
void RegisterQuestReducers(ReducerRegistry& registry) {
    registry.Add(UpdateJournalReducer, ForceUpdateJournalReducer, CompleteTalkReducer, CompleteTriggerReducer,
                 ApplyEventReducer);
}

}  // namespace Borea
