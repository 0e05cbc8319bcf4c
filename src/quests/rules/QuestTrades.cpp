/*
 * Searches the trader's configured offers, either by the kind of goods and a span of quest
 * positions or by tool.
 */
#include "quests/rules/QuestTrades.h"

#include "base/Sequences.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"

namespace Borea {

Shared<TraderValue> FindOffer(CollectableType type, int questIndex, const ParamsWrapper& params) {
    const auto open = Filter(OrBlank(params.Trader).Values, [&](const Shared<TraderValue>& offer) {
        return offer->Collectable && offer->Collectable->Type == type && offer->QuestIndexRange &&
               offer->QuestIndexRange->Contains(questIndex);
    });
    // Offers that open at 3 and at 8 can both contain position 10; sorted by Min, the one from 8
    // comes last and wins.
    return LastOrDefault(OrderBy(open, [](const Shared<TraderValue>& offer) { return offer->QuestIndexRange->Min; }));
}

List<TraderValue> FindOffers(ToolType type, const ParamsWrapper& params) {
    return Filter(OrBlank(params.Trader).Values,
                  [&](const Shared<TraderValue>& offer) { return offer->Tool && offer->Tool->Type == type; });
}

}  // namespace Borea
