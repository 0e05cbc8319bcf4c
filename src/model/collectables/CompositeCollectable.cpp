/*
 * Holds at most one entry for each kind, because every write goes through `Put`, which replaces or
 * appends. `Increase` and `Decrease` start from a copy and `Diff` from an empty bag, so the bag
 * they are called on stays as it was. The overloads for one collectable wrap it in a bag and take
 * the same path.
 */
#include "model/collectables/CompositeCollectable.h"

#include "base/Sequences.h"

namespace Borea {

CompositeCollectable::CompositeCollectable(const List<Collectable>& collectables) {
    for (const auto& collectable : collectables) Put(collectable);
}

CompositeCollectable::CompositeCollectable(std::initializer_list<Collectable> collectables) {
    for (const Collectable& collectable : collectables) Put(Share(collectable));
}

int CompositeCollectable::Safe(CollectableType type) const {
    const auto held = Find(type);
    return held ? held->Amount : 0;
}

bool CompositeCollectable::Enough(const CompositeCollectable& required) const {
    // A total below 0 counts as 0 here, so a need of 0 is met even when -2 is held. An empty
    // requirement is met by every bag.
    return All(required, [&](const auto& need) { return need->Amount <= std::max(Safe(need->Type), 0); });
}

int CompositeCollectable::Diff(const CompositeCollectable& other, CollectableType type) const {
    // The factor 1.0 moves the subtraction to double, since 2,000,000,000 minus -2,000,000,000
    // would overflow an int.
    return TruncateToInt(1.0 * other.Safe(type) - Safe(type));
}

CompositeCollectable CompositeCollectable::Diff(const CompositeCollectable& other) const {
    CompositeCollectable gaps;
    for (const auto& item : Concat(_items, other)) {
        // One of the two opposite differences is the absolute one: 3 here and 8 there give 5 and
        // -5, so 5. A kind in both bags comes round twice and puts the same result again.
        gaps.Put(Collectable::Of(item->Type, std::max(Diff(other, item->Type), other.Diff(*this, item->Type))));
    }
    return gaps;
}

CompositeCollectable CompositeCollectable::Increase(const CompositeCollectable& other) const {
    CompositeCollectable sum = *this;
    for (const auto& added : other) {
        const auto held = Find(added->Type);
        sum.Put(held ? Share(*held + *added) : added);
    }
    return sum;
}

CompositeCollectable CompositeCollectable::Increase(const Collectable& collectable) const {
    return Increase(CompositeCollectable{collectable});
}

CompositeCollectable CompositeCollectable::Increase(CollectableType type, int amount) const {
    return Increase(Collectable{type, amount});
}

CompositeCollectable CompositeCollectable::Decrease(const CompositeCollectable& other) const {
    CompositeCollectable rest = *this;
    for (const auto& taken : other) {
        const auto held = Find(taken->Type);
        // Holding 3 and taking 5 leaves 0.
        if (held) rest.Put(Collectable::Of(held->Type, std::max((*held - *taken).Amount, 0)));
    }
    return rest;
}

CompositeCollectable CompositeCollectable::Decrease(const Collectable& collectable) const {
    return Decrease(CompositeCollectable{collectable});
}

CompositeCollectable CompositeCollectable::Decrease(CollectableType type, int amount) const {
    return Decrease(Collectable{type, amount});
}

Shared<Collectable> CompositeCollectable::Find(CollectableType type) const {
    return FirstOrDefault(_items, Where(&Collectable::Type, type));
}

void CompositeCollectable::Put(Shared<Collectable> collectable) {
    // The position is kept on replacement, so a changed amount does not reorder the bag.
    const int index = FindIndex(_items, Where(&Collectable::Type, collectable->Type));
    (index < 0 ? _items.emplace_back() : _items[index]) = std::move(collectable);
}

}  // namespace Borea
