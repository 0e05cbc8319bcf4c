#include "buildings/counter/CounterBoxes.h"

#include <algorithm>
#include <cmath>

namespace Borea {

namespace {

constexpr int InfiniteAmount = 1'000'000;

}  // namespace

List<Collectable> InfiniteSinkRequired() {
    using enum CollectableType;
    List<Collectable>::Vector required;
    for (const CollectableType type : {Corn, WaterBucket, Steak, Antidote, AntidoteBerry, AntidoteSage, Coat, Fish})
        required.push_back(Collectable::Of(type, InfiniteAmount));
    return required;
}

// Within the box that is filling, the item count follows 1/n over the share still missing from that box, which
// rounds up from one item just after the box opens to all of them as it nears full.
std::vector<BoxFill> FillBoxes(const std::vector<int>& itemCounts, int stock, int amountPerItem) {
    const int boxes = static_cast<int>(itemCounts.size());
    int items = 0;
    for (const int count : itemCounts) items += count;
    const float capacity = static_cast<float>(items) * static_cast<float>(amountPerItem);
    const float fill = capacity == 0 ? 1.f : std::min(static_cast<float>(stock) / capacity, 1.f);
    const float share = 1.f / static_cast<float>(boxes);
    const int shown = static_cast<int>(std::ceil(fill * static_cast<float>(boxes)));

    std::vector<BoxFill> result;
    for (int i = 0; i < boxes; ++i) {
        const float top = static_cast<float>(i + 1) / static_cast<float>(boxes);
        if (i >= shown) {
            result.push_back({false, 0});
        } else if (fill >= top) {
            result.push_back({true, itemCounts[i]});
        } else {
            const float part = std::ceil(share / (top - fill));
            result.push_back({true, std::min(itemCounts[i], static_cast<int>(part))});
        }
    }
    return result;
}

}  // namespace Borea
