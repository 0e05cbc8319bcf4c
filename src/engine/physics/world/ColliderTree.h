#pragma once

#include <memory>
#include <vector>

#include "base/Math.h"

struct btDbvt;
struct btDbvtNode;

namespace Engine {

struct ColliderProxy;

/// Finds colliders by their bounds.
class ColliderTree {
public:
    using Leaf = btDbvtNode;

    ColliderTree();
    ~ColliderTree();

    Leaf* Insert(ColliderProxy& collider, const Base::Bounds& bounds);
    void Move(Leaf* leaf, const Base::Bounds& bounds);
    void Remove(Leaf* leaf);

    /// Fills `found`, in no particular order, with the colliders that meet the region and some that nearly do.
    void Query(const Base::Bounds& region, std::vector<ColliderProxy*>& found) const;

private:
    std::unique_ptr<btDbvt> _tree;
};

}  // namespace Engine
