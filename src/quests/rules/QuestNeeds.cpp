/*
 * Lists the goods the player still has to bring for the active quest. NeedsOf goes by the action
 * to a helper that reads a sink's remainder, the cost of an upgrade or offer, or the inputs a
 * factory lacks. Goods already flying to a sink are counted as handed over, through the pending
 * sinks and the removed amounts in the facts, so that the list shrinks at once. NeededCollectables
 * is the only entry point and filters the result last.
 */
#include "quests/rules/QuestNeeds.h"

#include "base/Sequences.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/UpgradeQuery.h"
#include "model/world/World.h"
#include "quests/rules/QuestTrades.h"

namespace Borea {
namespace {

using Needs = List<Collectable>;

Needs SinkLeft(const std::string& sinkId, const QuestFacts& facts) {
    // A pending sink is preferred to the world's record, since it already includes the goods in
    // flight. Subtracting them again from this result would count them twice.
    const Shared<Sink> sink = FirstOr(facts.PendingSinks, HasId(sinkId), facts.World->FindSink(sinkId));
    if (!sink) return {};
    return Filter(sink->Left(), [](const Shared<Collectable>& left) { return left->Amount > 0; });
}

/// How much of the kind is flying to that sink.
int InFlight(CollectableType type, const std::string& sinkId, const QuestFacts& facts) {
    // The removed amounts are kept by kind, not by sink. They count only if this sink is among the
    // pending ones, and then with the whole amount of the kind.
    return Any(facts.PendingSinks, HasId(sinkId)) ? facts.Removed.Safe(type) : 0;
}

/// The inputs that the factories still need to make up the required amount of their product.
Needs FactoryCollectablesLeft(const Collectable& required, const List<FactoryValue>& factories,
                              const QuestFacts& facts) {
    // The list of factories must not be empty. The first one's first input stands for them all, so
    // factories with the same product are expected to share a recipe.
    const Shared<Collectable> recipe = FirstOrDefault(factories[0]->RequiredCollectables);
    if (!recipe) return {};

    const World& world = *facts.World;
    int made = CompositeCollectable{InventorySafe(world, InventoryType::Character)}.Safe(required.Type);
    int delivered = 0;
    int inFlight = 0;
    for (const auto& factory : factories) {
        const std::string sinkId = factory->Id + Sink::AppendPostfix;
        // Finished goods count as made whether the character carries them or they still wait in a
        // factory's source.
        made += OrBlank(OrBlank(world.FindSource(factory->Id + Source::Postfix)).Value).Amount;
        delivered += CompositeCollectable{OrBlank(world.FindSink(sinkId)).Current}.Safe(recipe->Type);
        // The largest value is taken, not the sum, because InFlight gives the same total for each
        // pending sink: with 5 flying and two factories pending, a sum would say 10.
        inFlight = std::max(inFlight, InFlight(recipe->Type, sinkId, facts));
    }

    // A factory with no output amount gives 0 here instead of a division by zero, and so no needs.
    const int inputsPerOutput = factories[0]->Amount == 0 ? 0 : recipe->Amount / factories[0]->Amount;
    // With 10 required and 4 made, and 6 inputs for 2 products (3 each), 6 * 3 = 18 inputs are
    // needed; 5 in flight and 4 delivered leave 9.
    const int left = (required.Amount - made) * inputsPerOutput - inFlight - delivered;
    return left > 0 ? Needs{Collectable::Of(recipe->Type, left)} : Needs{};
}

/// What it takes to make the required goods, or else to buy them.
Needs RequiredCollectablesLeft(const Collectable& required, int questIndex, const QuestFacts& facts) {
    const auto factories =
        Filter(OrBlank(facts.Params->Factories).Values, Where(&FactoryValue::CollectableType, required.Type));
    // Making comes before buying: an offer is looked up only for goods that no factory produces.
    // Without an offer there are no needs.
    if (!factories.empty()) return FactoryCollectablesLeft(required, factories, facts);
    return OrBlank(FindOffer(required.Type, questIndex, *facts.Params)).RequiredCollectables;
}

/// What is still to be handed to the sink.
Needs RequiredAmount(const CollectableQuestValue& goal, const std::string& sinkId, const QuestFacts& facts) {
    const auto used = facts.World->Journal->ValueAs<CollectableQuestValue>();
    if (!used) return {};
    const CollectableType type = used->Value->Type;
    // With a goal of 10, 4 used and 3 flying to the sink, 3 are left. The world's journal does not
    // hold the flying goods yet, so they are taken off separately.
    return {Collectable::Of(type, goal.AsAmount() - used->AsAmount() - InFlight(type, sinkId, facts))};
}

Needs NeedsToTake(const QuestValue& quest, const ParamsWrapper& params) {
    const auto goal = quest.TargetValueAs<ToolQuestValue>();
    if (!goal || goal->Type == ToolType::None) return {};
    // The first offer for the tool decides. Only the bow has a second source, the cost of its
    // lowest configured level.
    if (const auto offer = FirstOrDefault(FindOffers(goal->Type, params))) return offer->RequiredCollectables;
    if (goal->Type != ToolType::Bow) return {};
    const auto firstBow = MinBy(OrBlank(params.Tools).BowLevels, &BowLevel::Level);
    return firstBow ? firstBow->Collectables : Needs{};
}

Needs NeedsToBuild(const QuestValue& quest, const QuestFacts& facts) {
    // The focus may be something other than a sink, so its id is checked against the params before
    // the remainder is read.
    const bool hasSink = Any(OrBlank(facts.Params->Sinks).Values, HasId(quest.FocusObjectId));
    return hasSink ? SinkLeft(quest.FocusObjectId, facts) : Needs{};
}

Needs NeedsToUpgrade(const QuestValue& quest, const QuestFacts& facts) {
    const auto goal = quest.TargetValueAs<UpgradeQuestValue>();
    if (!goal || goal->Type == UpgradeType::None) return {};
    // This is the full price of the level the goal names; what the player already owns is not
    // taken off.
    const auto level = UpgradeQuery{goal->Type, goal->Id, facts.World, *facts.Params}.FindLevel(goal->Level);
    return level ? level->Collectables : Needs{};
}

/// Only goods that are made or bought have needs; the others are simply gathered.
Needs NeedsToCollect(const JournalQuery& query, const QuestFacts& facts) {
    const ObjectType focus = query.Quest()->FocusObjectType;
    if (focus != ObjectType::Building && focus != ObjectType::Source && focus != ObjectType::Npc) return {};
    const auto goal = query.Quest()->TargetValueAs<CollectableQuestValue>();
    if (!goal) return {};
    return RequiredCollectablesLeft(*goal->Value, query.Index(), facts);
}

Needs NeedsToUse(const QuestValue& quest, const QuestFacts& facts) {
    if (quest.FocusObjectType == ObjectType::Trigger) return {};
    if (quest.TargetValueType == TargetValueType::Sink) return SinkLeft(quest.TargetValue, facts);
    if (quest.TargetValueType != TargetValueType::Collectable) return {};

    // The quest points at the sink that takes the goods, or at the building whose input sink it is.
    const bool pointsAtSink = quest.FocusObjectType == ObjectType::Sink;
    // A building's input sink is named by its id plus the postfix, the same rule by which
    // FactoryCollectablesLeft finds the sinks of factories.
    const std::string sinkId = pointsAtSink ? quest.FocusObjectId : quest.FocusObjectId + Sink::AppendPostfix;
    const auto goal = quest.TargetValueAs<CollectableQuestValue>();
    return goal ? RequiredAmount(*goal, sinkId, facts) : Needs{};
}

// Needs an active quest, which NeededCollectables checks before the call.
Needs NeedsOf(const JournalQuery& query, const QuestFacts& facts) {
    const QuestValue& quest = *query.Quest();
    switch (quest.ActionType) {
        case ActionType::Take: return NeedsToTake(quest, *facts.Params);
        case ActionType::Build:
        case ActionType::Repair: return NeedsToBuild(quest, facts);
        case ActionType::Upgrade: return NeedsToUpgrade(quest, facts);
        case ActionType::Collect: return NeedsToCollect(query, facts);
        case ActionType::Use: return NeedsToUse(quest, facts);
        default: return {};
    }
}

}  // namespace

List<Collectable> NeededCollectables(const JournalQuery& query, const QuestFacts& facts) {
    if (!query.Quest()) return {};
    const Needs needs = WithoutAbsent(NeedsOf(query, facts));
    // Coins stay hidden until the quest index reaches the setting: with 5, quest 4 lists only the
    // other goods and quest 5 lists coins as well.
    const bool showsCoins = query.Index() >= facts.Params->Values->Default->QuestShowRequiredSoftIndex;
    return showsCoins ? needs : needs.Without(Where(&Collectable::Type, CollectableType::Soft));
}

}  // namespace Borea
