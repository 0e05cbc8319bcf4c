#pragma once

#include <initializer_list>

#include "model/collectables/Collectable.h"

namespace Borea {

/// An immutable bag with one amount for each kind, in the order in which the kinds arrived.
class CompositeCollectable {
public:
    CompositeCollectable() = default;

    /// A repeated kind keeps its first place and takes its last amount. An absent list is empty.
    CompositeCollectable(const List<Collectable>& collectables);
    CompositeCollectable(std::initializer_list<Collectable> collectables);

    /// A new list of what the bag holds.
    List<Collectable> Collectables() const { return _items; }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

    /// The amount held, 0 for a kind that is not.
    int Safe(CollectableType type) const;
    bool Enough(const CompositeCollectable& required) const;

    /// The other's amount minus this one's.
    int Diff(const CompositeCollectable& other, CollectableType type) const;
    /// The absolute differences, over the kinds of both bags.
    CompositeCollectable Diff(const CompositeCollectable& other) const;

    /// Adds an entry for a new kind, even with amount 0. A negative amount may take the total below 0.
    [[nodiscard]] CompositeCollectable Increase(const CompositeCollectable& other) const;
    [[nodiscard]] CompositeCollectable Increase(const Collectable& collectable) const;
    [[nodiscard]] CompositeCollectable Increase(CollectableType type, int amount) const;

    /// Stops at 0 and keeps the entry. A kind that is not held stays out.
    [[nodiscard]] CompositeCollectable Decrease(const CompositeCollectable& other) const;
    [[nodiscard]] CompositeCollectable Decrease(const Collectable& collectable) const;
    [[nodiscard]] CompositeCollectable Decrease(CollectableType type, int amount) const;

private:
    Shared<Collectable> Find(CollectableType type) const;
    void Put(Shared<Collectable> collectable);

    List<Collectable>::Vector _items;
};

}  // namespace Borea
