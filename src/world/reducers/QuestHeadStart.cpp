/*
 * Works out how far a newly opened quest is already fulfilled by what the world holds at that
 * moment. NextComplete picks a check by the quest's action, and the check reads the goal out of
 * the quest's target value and compares it with tools, buildings, goods, hurdles, settlers or the
 * place. A target that does not parse as the expected kind gives an incomplete result with empty
 * text. Nothing is changed or remembered here, so the outcome depends on the world, the params and
 * the quest passed in.
 */
#include "world/reducers/QuestHeadStart.h"

#include <algorithm>

#include "base/Text.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "world/reducers/QuestProgress.h"

namespace Borea {
namespace {

// A quest for DigShovel never starts complete, even if the character has one; it has to be
// finished by a later change. A missing character is read as a blank one.
QuestHeadStart ToolHeadStart(const QuestValue& quest, const World& world) {
    const auto goal = quest.TargetValueAs<ToolQuestValue>();
    return {goal && goal->Type != ToolType::None && goal->Type != ToolType::DigShovel &&
            OrBlank(world.Character).HasTool(goal->Type)};
}

// Build relies on the order of BuildingState: a state at or after Idle counts, because the
// building may have moved on before the quest opened. Repair takes the default branch, where
// anything but Broken will do.
bool HasWantedState(const Building& building, ActionType action) {
    switch (action) {
        case ActionType::Build: return building.State >= BuildingState::Idle;
        case ActionType::Activate: return building.State == BuildingState::Active;
        default: return building.State != BuildingState::Broken;
    }
}

QuestHeadStart BuildingHeadStart(const QuestValue& quest, const World& world) {
    const auto goal = quest.TargetValueAs<BuildingQuestValue>();
    return {goal && Any(world.Buildings, [&](const Shared<Building>& building) {
                return IsGoalOf(*goal, *building, world) && HasWantedState(*building, quest.ActionType);
            })};
}

/// The goods that count for a Collect, Use or Sell quest.
List<Collectable> CountedGoods(ActionType action, CollectableType type, const World& world,
                               const ParamsWrapper& params) {
    switch (action) {
        case ActionType::Use: return FactoryUsedCollectables(type, world, params);
        case ActionType::Sell: return CounterUsedCollectables(world, params);
        default: return CombinedInventory(world).Collectables();
    }
}

QuestHeadStart GoodsHeadStart(const QuestValue& quest, const World& world, const ParamsWrapper& params) {
    // A Use or Sell quest may point at something other than goods, such as a sink, and then has no
    // head start. Collect quests go on whatever their target type says.
    if (quest.ActionType != ActionType::Collect && quest.TargetValueType != TargetValueType::Collectable) return {};
    const auto goal = quest.TargetValueAs<CollectableQuestValue>();
    if (!goal) return {};
    const CollectableType type = goal->Value->Type;
    const List<Collectable> goods = CountedGoods(quest.ActionType, type, world, params);
    // The list can hold several entries of one kind, for instance one from each factory, so they
    // are added up instead of taking the first.
    const int amount = Sum(Filter(goods, Where(&Collectable::Type, type)), &Collectable::Amount);
    // The text is capped at the goal while the test uses the full amount. For a goal of 10,
    // holding 14 gives complete with 10 in the text, and holding 4 gives incomplete with 4.
    return {amount >= goal->AsAmount(), goal->WithAmount(std::min(amount, goal->AsAmount())).AsString()};
}

QuestHeadStart HurdleHeadStart(const QuestValue& quest, const World& world) {
    const auto goal = quest.TargetValueAs<HurdleQuestValue>();
    if (!goal) return {};
    const int count =
        CountIf(world.Hurdles, [&](const auto& hurdle) { return IsGoalOf(*goal, hurdle->Type, hurdle->Tags); });
    return {count >= goal->Count, ToText(count)};
}

/// Listed settlers that the world does not hold are not waited for.
QuestHeadStart SettlerHeadStart(const QuestValue& quest, const World& world, NpcState past) {
    const auto goal = quest.TargetValueAs<NpcQuestValues>();
    if (!goal) return {};
    const auto listed = Filter(world.Npc, [&](const auto& npc) { return goal->Contains(npc->Id); });
    // The comparison is strict: `past` is the last state that does not count yet. Deliver passes
    // Roped and Rescue passes Delivered, so the order of NpcState matters here.
    const int count =
        CountIf(listed, [&](const auto& npc) { return npc->Locality == world.Locality && npc->State > past; });
    // If the quest names three settlers and the world holds two, both far enough, 2 >= 2 completes
    // it with the text 2.
    return {count >= std::ssize(listed), ToText(count)};
}

// Only a transport or a locality can be read back from the world. Other triggers are events, so
// their quests start incomplete.
QuestHeadStart TriggerHeadStart(const QuestValue& quest, const World& world) {
    switch (quest.TargetValueType) {
        case TargetValueType::Transport:
            return {EqualsIgnoreCase(quest.TargetValue, NameOf(OrBlank(world.Character).Transport))};
        case TargetValueType::Locality: return {EqualsIgnoreCase(quest.TargetValue, NameOf(world.Locality))};
        default: return {};
    }
}

List<Collectable> InputsOf(const std::string& buildingId, const World& world) {
    return OrBlank(world.FindSink(buildingId + Sink::AppendPostfix)).Current;
}

}  // namespace

QuestHeadStart NextComplete(const Shared<World>& world, const ParamsWrapper& params, const Shared<QuestValue>& quest) {
    if (!quest) return {};
    switch (quest->ActionType) {
        case ActionType::Take: return ToolHeadStart(*quest, *world);
        case ActionType::Build:
        case ActionType::Activate:
        case ActionType::Repair: return BuildingHeadStart(*quest, *world);
        case ActionType::Upgrade: {
            const auto goal = quest->TargetValueAs<UpgradeQuestValue>();
            return {goal && IsUpgraded(*goal, world, params)};
        }
        case ActionType::Collect:
        case ActionType::Use:
        case ActionType::Sell: return GoodsHeadStart(*quest, *world, params);
        case ActionType::Destroy: return HurdleHeadStart(*quest, *world);
        case ActionType::Deliver: return SettlerHeadStart(*quest, *world, NpcState::Roped);
        case ActionType::Rescue: return SettlerHeadStart(*quest, *world, NpcState::Delivered);
        case ActionType::Trigger: return TriggerHeadStart(*quest, *world);
        // Talk and Slain quests, among others, end up here and start with no progress.
        default: return {};
    }
}

List<Collectable> FactoryUsedCollectables(CollectableType type, const World& world, const ParamsWrapper& params) {
    List<Collectable>::Vector used;
    for (const auto& factory : OrBlank(params.Factories).Values) {
        const auto need = FirstOrDefault(WithoutAbsent(factory->RequiredCollectables), Where(&Collectable::Type, type));
        if (!need) continue;
        // The whole content of the sink is taken, other kinds included, so a caller that wants one
        // kind must filter the result as GoodsHeadStart does.
        used = Concat(used, InputsOf(factory->Id, world));
        const Shared<Source> pile = world.FindSource(factory->Id + Source::Postfix);
        const int piled = OrBlank(OrBlank(pile).Value).Amount;
        // Turns finished products back into the goods spent on them. With 6 on the pile, 3 made at
        // a time and 2 needed each time, 6 / 3 * 2 gives 4. The check on the factory's Amount also
        // prevents a division by zero.
        if (piled > 0 && factory->Amount > 0)
            used.push_back(Collectable::Of(type, piled / factory->Amount * need->Amount));
    }
    return used;
}

List<Collectable> CounterUsedCollectables(const World& world, const ParamsWrapper& params) {
    // Only the first configured building of type Counter is looked at.
    const auto counter =
        FirstOrDefault(OrBlank(params.Buildings).Values, Where(&BuildingValue::BuildingType, BuildingType::Counter));
    // Goods in the sink that pass neither test are dropped, so a Sell quest for such a kind starts
    // at zero.
    return Filter(InputsOf(OrBlank(counter).Id, world),
                  [](const auto& item) { return IsRequiredOneQuantity(item->Type) || IsFromTrader(item->Type); });
}

}  // namespace Borea
