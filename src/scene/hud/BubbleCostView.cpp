/*
 * Rebuilds a row of cost cells from the player's inventory and passes on their taps.
 */
#include "scene/hud/BubbleCostView.h"

#include "engine/scene/Fields.h"
#include "framework/utilities/TransformExtensions.h"
#include "model/world/World.h"
#include "ui/collectables/CollectableCostView.h"

namespace Borea {

void BubbleCostView::Describe(Fields& field) {
    field("cellView", _cellView);
    field("cellParent", _cellParent);
}

void BubbleCostView::Render(const List<Collectable>& collectables, const Shared<World>& state) {
    const CompositeCollectable have = CombinedInventory(*state);
    // Old cells go first, or each render would add another row to the last.
    Clear(_cellParent);
    for (const Shared<Collectable>& cost : collectables) {
        const auto cell = _cellView.Instantiate<CollectableCostView>(_cellParent);
        // Holding exactly the cost is enough: 5 held against 5 asked passes.
        cell->Render(*cost, have.Safe(cost->Type) >= cost->Amount, state);
        // Taps go through the view's own subject, so listeners stay subscribed when cells are
        // replaced.
        cell->ClickListener().Subscribe(cell.Get(),
                                        [this](const FocusTarget& target) { _onClickSubject.OnNext(target); });
    }
}

}  // namespace Borea
