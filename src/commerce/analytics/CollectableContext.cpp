/*
 * Writes one collectable movement as a JSON object for analytics.
 */
#include "commerce/analytics/CollectableContext.h"

#include "base/AnyValue.h"
#include "commerce/analytics/EventContext.h"

namespace Borea {

std::string CollectableContextExtensions::AsJson(const CollectableContext& context) {
    // An empty quest id becomes null, so the key is present in every record.
    const AnyValue questId = context.ActiveQuestId.empty() ? AnyValue{} : context.ActiveQuestId;
    // ContextNameOf lowers the first letter of a kind, so Income is written as "income". The keys
    // are part of the reported data.
    return ToJson(AnyValue::Dictionary{{"movement", ContextNameOf(context.MovementType)},
                                       {"collectable_type", ContextNameOf(context.CollectableType)},
                                       {"amount", context.Amount},
                                       {"amount_total", context.AmountTotal},
                                       {"source", ContextNameOf(context.Source)},
                                       {"quest_id", questId}});
}

}  // namespace Borea
