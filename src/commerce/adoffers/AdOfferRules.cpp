/*
 * Decides which collectable an advert offer gives. `FindTrigger` comes first, as the trigger
 * supplies both the weights and the bonus. `QuestRequiredCollectables` turns the active quest into
 * the kinds it calls for, leaving out those of a price that the inventory covers, and
 * `PickCollectable` adds them to the trigger's weights and draws one of the candidates. Nothing is
 * kept between calls, and chance enters through the `draw` argument alone.
 */
#include "commerce/adoffers/AdOfferRules.h"

#include <algorithm>
#include <cmath>

#include "base/Math.h"
#include "base/Sequences.h"
#include "model/activities/Levels.h"
#include "model/params/ParamsWrapper.h"
#include "model/queries/UpgradeQuery.h"
#include "model/quests/JournalQuery.h"
#include "model/quests/QuestValueKinds.h"
#include "model/world/World.h"

namespace Borea {
namespace AdOfferRules {
namespace {

// Sums by type, so the list holds one entry per type. Adding 2 and later 3 for the same type
// leaves a single entry of 5.
void Add(Weights& weights, CollectableType type, int amount) {
    const auto found = std::ranges::find(weights, type, &std::pair<CollectableType, int>::first);
    if (found == weights.end()) {
        weights.emplace_back(type, amount);
    } else {
        found->second += amount;
    }
}

/// The kinds of `needed` of which the inventory holds less than is needed.
std::vector<CollectableType> Lacking(const World& world, const List<Collectable>& needed) {
    const CompositeCollectable held = CombinedInventory(world);
    std::vector<CollectableType> lacking;
    for (const Shared<Collectable>& need : needed) {
        // Each row is compared by itself with what is held: with 4 held, a row of 5 is lacking and
        // a row of 4 is not. A kind must not be listed twice, or a `Required` weight would count
        // twice for it in `FetchBonusWeights`.
        if (held.Safe(need->Type) < need->Amount && !Contains(lacking, need->Type)) lacking.push_back(need->Type);
    }
    return lacking;
}

// The first trader row for the tool sets the price. A bow without such a row falls back to the
// collectables of its lowest level; another tool without one has an empty price, so nothing counts
// as lacking.
List<Collectable> ToolPrice(const QuestValue& quest, const ParamsWrapper& params) {
    const auto tool = quest.TargetValueAs<ToolQuestValue>();
    if (!tool || tool->Type == ToolType::None || !params.Trader) return List<Collectable>::Empty();
    const auto entry = FirstOrDefault(params.Trader->Values, [&](const Shared<TraderValue>& value) {
        return value->Tool && value->Tool->Type == tool->Type;
    });
    if (entry) return entry->RequiredCollectables;
    if (tool->Type != ToolType::Bow) return List<Collectable>::Empty();
    const UpgradeQuery bow{UpgradeType::Bow, "", nullptr, params};
    const auto levels = bow.Levels();
    const auto lowest = MinBy(levels, &IBaseLevel::Level);
    return lowest ? lowest->Collectables : List<Collectable>::Empty();
}

// Takes what the world's sink has left, not a price from the parameters. The world is asked only
// when the parameters list the quest's focus id; otherwise the list is empty.
List<Collectable> SinkLeft(const World& world, const QuestValue& quest, const ParamsWrapper& params) {
    const bool configured = params.Sinks && Any(params.Sinks->Values, Where(&SinkValue::Id, quest.FocusObjectId));
    const Shared<Sink> sink = configured ? world.FindSink(quest.FocusObjectId) : nullptr;
    return sink ? sink->Left() : List<Collectable>::Empty();
}

// An unset upgrade type or a level that is not found gives an empty price, which `Lacking` turns
// into no kinds.
List<Collectable> UpgradePrice(const World& world, const QuestValue& quest, const ParamsWrapper& params) {
    const auto upgrade = quest.TargetValueAs<UpgradeQuestValue>();
    if (!upgrade || upgrade->Type == UpgradeType::None) return List<Collectable>::Empty();
    const UpgradeQuery query{upgrade->Type, upgrade->Id, Share(world), params};
    const auto level = query.FindLevel(upgrade->Level);
    return level ? level->Collectables : List<Collectable>::Empty();
}

// Names the goal's kind without a look at the inventory, so it counts as required however much is
// held.
std::vector<CollectableType> TargetType(const QuestValue& quest) {
    const auto goal = quest.TargetValueAs<CollectableQuestValue>();
    if (!goal || !goal->Value) return {};
    return {goal->Value->Type};
}

}  // namespace

// A trigger without a quest range never matches. Where two ranges overlap, the order of the list
// decides.
Shared<AdOfferTrigger> FindTrigger(const List<AdOfferTrigger>& triggers, AdOfferTriggerType type, int questIndex) {
    return FirstOrDefault(triggers, [&](const Shared<AdOfferTrigger>& trigger) {
        return trigger->TriggerType == type && trigger->QuestIndex && trigger->QuestIndex->Contains(questIndex);
    });
}

Weights FetchBonusWeights(const AdOfferTrigger& trigger, const std::vector<CollectableType>& required) {
    Weights weights;
    for (const Shared<CollectableWeight>& weight : trigger.Weights) {
        if (!weight) continue;
        if (weight->WeightType == CollectableWeightType::Collectable) {
            Add(weights, weight->CollectableType, weight->Amount);
        } else {
            // With two required kinds and an amount of 3, each of them gains 3. With none
            // required, the row adds nothing.
            for (const CollectableType type : required) Add(weights, type, weight->Amount);
        }
    }
    return weights;
}

std::vector<Shared<Collectable>> Candidates(const List<FreeCollectable>& freeCollectables) {
    std::vector<Shared<Collectable>> candidates;
    for (const Shared<FreeCollectable>& entry : freeCollectables) {
        const Shared<Collectable>& collectable = entry->Collectable;
        // Kinds must stay unique, since `PickCollectable` gives a weight to the first candidate of
        // its type.
        if (!collectable || Any(candidates, Where(&Collectable::Type, collectable->Type))) continue;
        candidates.push_back(collectable);
    }
    return candidates;
}

Shared<Collectable> PickCollectable(const AdOfferTrigger& trigger, const std::vector<CollectableType>& required,
                                    const List<FreeCollectable>& freeCollectables,
                                    const std::function<int(int, int)>& draw) {
    const std::vector<Shared<Collectable>> candidates = Candidates(freeCollectables);
    std::vector<int> weights(candidates.size(), 0);
    for (const auto& [type, weight] : FetchBonusWeights(trigger, required)) {
        const auto found = std::ranges::find(candidates, type, &Collectable::Type);
        // A weighted kind that is no candidate is dropped, and a candidate without a weight stays
        // at 0.
        if (found != candidates.end()) weights[found - candidates.begin()] += weight;
    }
    int total = 0;
    // A negative sum counts as zero here and in the loop below. Both must clamp alike, or the draw
    // would not match the weights that are walked.
    for (const int weight : weights) total += std::max(0, weight);
    if (total <= 0) return nullptr;

    int left = draw(1, total);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Walks the weights until the draw is used up. With weights 3, 0 and 2 the total is 5: a
        // draw of 3 leaves 0 and picks the first, while a draw of 4 leaves 1, passes the zero
        // weight and picks the third.
        left -= std::max(0, weights[i]);
        if (left > 0) continue;
        // An amount of 10 with a bonus factor of 0.5 becomes 15.
        const float amount = static_cast<float>(candidates[i]->Amount) * (1.0f + trigger.BonusFactor);
        return Collectable::Of(candidates[i]->Type, RoundToInt(amount));
    }
    // Reached only if `draw` returns more than `total`.
    return nullptr;
}

std::vector<CollectableType> QuestRequiredCollectables(const World& world, const ParamsWrapper& params) {
    const JournalQuery query{world.Journal, params};
    const Shared<QuestValue>& quest = query.Quest();
    if (!quest) return {};
    switch (quest->ActionType) {
        case ActionType::Take: return Lacking(world, ToolPrice(*quest, params));
        case ActionType::Build:
        case ActionType::Repair: return Lacking(world, SinkLeft(world, *quest, params));
        case ActionType::Upgrade: return Lacking(world, UpgradePrice(world, *quest, params));
        case ActionType::Collect:
            if (quest->FocusObjectType != ObjectType::Building && quest->FocusObjectType != ObjectType::Source) {
                return {};
            }
            return TargetType(*quest);
        case ActionType::Use:
            if (quest->TargetValueType != TargetValueType::Collectable) return {};
            return TargetType(*quest);
        default: return {};
    }
}

}  // namespace AdOfferRules
}  // namespace Borea
