/*
 * Turns single changes of the world into the next state of the journal. A QuestProgress is built
 * from the world before a change, finds the active quest once, and is then asked through the
 * handler that fits the change. Handlers check the quest's action and goal, then either mark the
 * journal complete through CompleteIf or move its counter through Count and WithProgress. No
 * handler alters the object, so results do not add up between calls: the caller has to store the
 * returned journal and build a new QuestProgress for the next change. The free functions at the
 * end are also used to judge quests that are just opening.
 */
#include "world/reducers/QuestProgress.h"

#include "base/Text.h"
#include "model/common/RecordChanges.h"
#include "model/queries/UpgradeQuery.h"
#include "model/quests/JournalQuery.h"

namespace Borea {

// _quest is initialised from _journal and _params, so those members must stay declared before it.
// Without a journal there is no quest, Asks is false for every action, and the handlers hand back
// the null journal.
QuestProgress::QuestProgress(const World& world, const ParamsWrapper& params)
    : _world(world),
      _params(params),
      _journal(world.Journal),
      _quest(_journal ? JournalQuery{_journal, params}.Quest() : nullptr) {}

bool QuestProgress::IsComplete() const {
    return _journal && _journal->State == JournalState::Complete;
}

// Asks also proves that _quest is not null, so the target is parsed only when there is a quest. As
// the template is defined here, it can be used only in this source file.
template <class Kind>
std::optional<Kind> QuestProgress::Goal(ActionType action) const {
    return Asks(action) ? _quest->TargetValueAs<Kind>() : std::nullopt;
}

// Never takes completion back: an unfulfilled condition returns the journal as it stands. A caller
// may pass true only when there is a quest, which implies a journal.
Shared<Journal> QuestProgress::CompleteIf(bool fulfilled) const {
    return fulfilled ? With(_journal, &Journal::State, JournalState::Complete) : _journal;
}

Shared<Journal> QuestProgress::WithProgress(std::string progress, bool fulfilled) const {
    return With(CompleteIf(fulfilled), &Journal::CurrentValue, std::move(progress));
}

template <class Kind>
Shared<Journal> QuestProgress::Count(const Kind& goal, int amount) const {
    // Continues from the value saved in the journal, or from zero if that does not parse as this
    // kind. With 3 saved, a goal of 5 and an amount of 2, the progress becomes 5 and the quest is
    // complete.
    const Kind progress = _journal->ValueAs<Kind>().value_or(goal.WithAmount(0)).Increase(amount);
    return WithProgress(progress.AsString(), progress.AsAmount() >= goal.AsAmount());
}

Shared<Journal> QuestProgress::OnToolAdded(ToolType type) const {
    if (IsComplete()) return _journal;
    const auto goal = Goal<ToolQuestValue>(ActionType::Take);
    return CompleteIf(goal && goal->Type == type);
}

Shared<Journal> QuestProgress::OnToolUpdated(ToolType type, const Shared<World>& updatedWorld) const {
    const auto goal = Goal<UpgradeQuestValue>(ActionType::Upgrade);
    // The updated world is needed because _world still shows the level before the upgrade.
    return CompleteIf(goal && goal->Type == AsUpgradeType(type) && IsUpgraded(*goal, updatedWorld, _params));
}

Shared<Journal> QuestProgress::OnBuildingUpdated(const Building& building) const {
    if (const auto goal = Goal<UpgradeQuestValue>(ActionType::Upgrade)) {
        // The updated building carries its new level, so no lookup is needed. An empty goal id
        // accepts any building of the type.
        return CompleteIf(goal->Type == AsUpgradeType(building.Type) && building.Level >= goal->Level &&
                          (goal->Id.empty() || goal->Id == building.Id));
    }
    // One of these being true means that a quest exists, which the dereference of _quest below
    // depends on.
    const bool hasWantedState = (Asks(ActionType::Build) && building.State == BuildingState::Idle) ||
                                (Asks(ActionType::Activate) && building.State == BuildingState::Active) ||
                                (Asks(ActionType::Repair) && building.State != BuildingState::Broken);
    if (!hasWantedState) return _journal;
    const auto goal = _quest->TargetValueAs<BuildingQuestValue>();
    return CompleteIf(goal && IsGoalOf(*goal, building, _world));
}

Shared<Journal> QuestProgress::OnDelivered(const List<Collectable>& delivered) const {
    const bool counts = Asks(ActionType::Use) || Asks(ActionType::Sell);
    // `counts` has to be tested first, since it guards the use of _quest. Use quests that target a
    // sink are settled in OnSinkCompleted instead.
    if (!counts || IsComplete() || _quest->TargetValueType != TargetValueType::Collectable) return _journal;
    const auto goal = _quest->TargetValueAs<CollectableQuestValue>();
    // Only the first entry of the wanted kind is counted.
    const auto item = goal ? FirstOrDefault(delivered, Where(&Collectable::Type, goal->Value->Type)) : nullptr;
    return item ? Count(*goal, item->Amount) : _journal;
}

Shared<Journal> QuestProgress::OnSinkCompleted(const std::string& sinkId) const {
    const auto goal = Goal<CustomQuestValue>(ActionType::Use);
    return CompleteIf(goal && _quest->TargetValueType == TargetValueType::Sink && goal->Value == sinkId);
}

Shared<Journal> QuestProgress::OnNpcUpdated(const Npc& npc, const List<Npc>& updatedSettlers) const {
    const bool hasWantedState = (Asks(ActionType::Rescue) && npc.State > NpcState::Delivered) ||
                                (Asks(ActionType::Deliver) && npc.State >= NpcState::Delivered);
    // Changes in a Temporary world do not advance Rescue or Deliver quests.
    if (_world.Type == WorldType::Temporary || !hasWantedState) return _journal;
    const auto goal = _quest->TargetValueAs<NpcQuestValues>();
    if (!goal || !goal->Contains(npc.Id)) return _journal;
    // Counted afresh from the settlers instead of adding one to the journal, so repeated updates
    // of the same settler are not counted twice.
    const int brought = CountIf(updatedSettlers, [&](const Shared<Npc>& settler) {
        return goal->Contains(settler->Id) && settler->State > NpcState::Roped;
    });
    return WithProgress(ToText(brought), brought >= std::ssize(goal->Values));
}

Shared<Journal> QuestProgress::OnHurdleDestroyed(const Hurdle& hurdle, const List<std::string>& tags) const {
    if (IsComplete()) return _journal;
    const auto goal = Goal<HurdleQuestValue>(ActionType::Destroy);
    return goal && IsGoalOf(*goal, hurdle.Type, tags) ? Count(*goal, 1) : _journal;
}

Shared<Journal> QuestProgress::OnInventoryUpdated(UpdateType update, const List<Collectable>& items) const {
    // A Use quest that points at something, such as a sink, is counted where the goods arrive.
    const auto isUnfocused = [&] {
        return _quest->FocusObjectType == ObjectType::None || _quest->FocusObjectType == ObjectType::Custom;
    };
    // Collect listens to additions and Use to the other updates. isUnfocused dereferences _quest,
    // so it must stay behind Asks in the condition.
    const bool counts = update == UpdateType::Add ? Asks(ActionType::Collect) : Asks(ActionType::Use) && isUnfocused();
    if (!counts || IsComplete() || _quest->TargetValueType == TargetValueType::Sink) return _journal;
    const auto goal = _quest->TargetValueAs<CollectableQuestValue>();
    if (!goal) return _journal;

    // As in the inventory, a later entry of the kind replaces an earlier one.
    Shared<Journal> next = _journal;
    for (const auto& item : Filter(items, Where(&Collectable::Type, goal->Value->Type))) {
        // Each pass starts again from _journal, not from `next`. With 3 saved and entries of 2 and
        // 4, the result is 7, not 9.
        next = Count(*goal, item->Amount);
        // Without this stop a later, smaller entry could replace a completed journal: with 3 saved
        // and a goal of 5, entries of 2 and 1 would end at 4.
        if (next->State == JournalState::Complete) break;
    }
    return next;
}

Shared<Journal> QuestProgress::OnTransportUpdated(UpdateType update, const Collectable& item) const {
    const bool counts = Asks(update == UpdateType::Add ? ActionType::Collect : ActionType::Use);
    if (!counts || _quest->TargetValueType == TargetValueType::Sink) return _journal;
    const auto goal = _quest->TargetValueAs<CollectableQuestValue>();
    return goal && goal->Value->Type == item.Type ? Count(*goal, item.Amount) : _journal;
}

Shared<Journal> QuestProgress::OnExpeditionCompleted(const List<Collectable>& carried) const {
    const auto goal = Goal<CollectableQuestValue>(ActionType::Collect);
    // The last entry is taken because a later entry of a kind replaces an earlier one, as in
    // OnInventoryUpdated.
    const auto item = goal ? LastOrDefault(carried, Where(&Collectable::Type, goal->Value->Type)) : nullptr;
    if (!item) return _journal;
    const CompositeCollectable before{InventorySafe(_world, InventoryType::Character)};
    // `carried` is the full stock at the end, so what the character held before is subtracted.
    // Going from 4 to 9 adds 5 to the quest.
    return Count(*goal, item->Amount - before.Safe(item->Type));
}

Shared<Journal> QuestProgress::OnEnemySlain(EnemyType type) const {
    if (!Asks(ActionType::Slain) || IsComplete()) return _journal;
    const auto goal = _quest->TargetValueAs<EnemyQuestValue>();
    // The goal is rebuilt with the slain type and only its amount comes from the quest. If the
    // target does not parse, the amount is 1 and a single enemy is enough.
    return Count(EnemyQuestValue{.Type = type, .Amount = goal ? goal->Amount : 1}, 1);
}

Shared<Journal> QuestProgress::OnTalkCompleted(const std::string& npcId) const {
    const auto goal = Goal<NpcQuestValues>(ActionType::Talk);
    // Talking to any one of the named settlers completes the quest.
    return CompleteIf(goal && goal->Contains(npcId));
}

Shared<Journal> QuestProgress::OnTriggerCompleted(const std::string& triggerId) const {
    const auto goal = Goal<CustomQuestValue>(ActionType::Trigger);
    return CompleteIf(goal && EqualsIgnoreCase(goal->Value, triggerId));
}

bool IsGoalOf(const BuildingQuestValue& goal, const Building& building, const World& world) {
    return goal.TypeSafe(world) == building.Type && (goal.IdOpt.empty() || goal.IdOpt == building.Id);
}

bool IsUpgraded(const UpgradeQuestValue& goal, const Shared<World>& world, const ParamsWrapper& params) {
    // An upgrade goal without a type is never met, and the query is not run for it.
    if (goal.Type == UpgradeType::None) return false;
    const auto current = UpgradeQuery{goal.Type, goal.Id, world, params}.Current();
    return current && current->Level >= goal.Level;
}

bool IsGoalOf(const HurdleQuestValue& goal, const std::string& type, const List<std::string>& tags) {
    // Only the goal is lowered, so the type has to arrive in lower case: a goal of "Rock" matches
    // the type "rock" but not "Rock".
    const std::string wanted = ToLowerAscii(goal.Value);
    return type == wanted || Contains(tags, wanted);
}

}  // namespace Borea
