/*
 * Defined here, where `FixedSolid` is complete, because destroying the `std::unique_ptr` to it
 * needs that.
 */
#include "engine/physics/world/ColliderProxy.h"

#include "engine/physics/dynamics/FixedSolid.h"

namespace Engine {

ColliderProxy::ColliderProxy(Engine::Collider& collider, std::uint64_t serial) : Collider(collider), Serial(serial) {}

ColliderProxy::~ColliderProxy() = default;

}  // namespace Engine
