/*
 * Registers the trading post's screen and its row views with the component registry, for use by
 * scene templates.
 */
#include "activities/trading/TradeViews.h"
#include "activities/trading/TraderOverlay.h"
#include "engine/scene/templates/ComponentRegistry.h"

namespace Borea {

void RegisterTradingComponents(Engine::ComponentRegistry& registry) {
    registry
        .Add<TraderOverlay, TraderCellView, TradeView, TradeProgressView, TradeResultView, TraderFreeCollectableView>();
}

}  // namespace Borea
