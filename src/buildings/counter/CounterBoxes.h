#pragma once

#include <vector>

#include "model/collectables/Collectable.h"

namespace Borea {

/// What the settlers fetch at the counter, each asked for without end so that its sink never fills.
List<Collectable> InfiniteSinkRequired();

/// How one box of a supply shows its stock.
struct BoxFill {
    bool Shown = false;
    /// The first this many items are shown, the rest hidden.
    int Items = 0;
};

/// The boxes of one supply, in order, fill one after another: the stock is shared out over all their items, each of
/// which stands for that many units. Boxes without items, or items worth nothing, count as full.
std::vector<BoxFill> FillBoxes(const std::vector<int>& itemCounts, int stock, int amountPerItem);

}  // namespace Borea
