#pragma once

#include "model/collectables/CollectableWeight.h"
#include "model/common/Range.h"

namespace Borea {

BOREA_ENUM(AdOfferTriggerType, None, TimeoutElapsed, QuestStarted, SinkNotEnoughTriggered);

/// When the home HUD offers a collectable for watching an advert.
struct AdOfferTrigger {
    Shared<Range> QuestIndex;
    AdOfferTriggerType TriggerType{};
    Shared<Range> DisplayDelayRangeSeconds;
    /// How long the offer stays.
    float VisibleDelaySeconds = 0;
    /// The offered amount is scaled by one plus this.
    float BonusFactor = 0;
    List<CollectableWeight> Weights;

    static void Fields(auto&& field) {
        field("questIndex", &AdOfferTrigger::QuestIndex, RangeConverter{});
        field("triggerType", &AdOfferTrigger::TriggerType);
        field("displayDelayRangeSeconds", &AdOfferTrigger::DisplayDelayRangeSeconds, RangeConverter{});
        field("visibleDelaySeconds", &AdOfferTrigger::VisibleDelaySeconds);
        field("bonusFactor", &AdOfferTrigger::BonusFactor);
        field("weights", &AdOfferTrigger::Weights, WeightsConverter{});
    }
};

}  // namespace Borea
