/*
 * Keeps colliders in a Bullet tree of bounding volumes, where each leaf points back to its proxy.
 * The leaf that `Insert` returns is the handle for moving and removing it, so a proxy must leave
 * the tree before it dies.
 */
#include "engine/physics/world/ColliderTree.h"

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/BulletMath.h"

namespace Engine {
namespace {

/// A leaf that has moved is made this much larger, so that small moves leave the tree alone.
constexpr float Elbowroom = 0.25f;

btDbvtVolume ToVolume(const Base::Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.Min), ToBullet(bounds.Max));
}

void Collect(const btDbvtNode& node, const btDbvtVolume& region, std::vector<ColliderProxy*>& found) {
    // A node's volume encloses its children's, so one miss rules out the whole branch.
    if (!Intersect(node.volume, region)) return;
    if (node.isleaf()) {
        found.push_back(static_cast<ColliderProxy*>(node.data));
        return;
    }
    for (const btDbvtNode* child : node.childs) Collect(*child, region, found);
}

}  // namespace

ColliderTree::ColliderTree() : _tree(std::make_unique<btDbvt>()) {}

ColliderTree::~ColliderTree() = default;

ColliderTree::Leaf* ColliderTree::Insert(ColliderProxy& collider, const Base::Bounds& bounds) {
    return _tree->insert(ToVolume(bounds), &collider);
}

void ColliderTree::Move(Leaf* leaf, const Base::Bounds& bounds) {
    btDbvtVolume volume = ToVolume(bounds);
    // Bullet may enlarge the volume it is given, hence the local copy. Bounds still within the
    // leaf's present volume change nothing.
    _tree->update(leaf, volume, Elbowroom);
}

void ColliderTree::Remove(Leaf* leaf) {
    _tree->remove(leaf);
}

void ColliderTree::Query(const Base::Bounds& region, std::vector<ColliderProxy*>& found) const {
    found.clear();
    if (_tree->m_root) Collect(*_tree->m_root, ToVolume(region), found);
}

}  // namespace Engine
