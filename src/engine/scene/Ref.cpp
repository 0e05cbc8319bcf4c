/*
 * Keeps a raw pointer, which still tells "destroyed" from "unset", beside a weak one that guards
 * reading it.
 */
#include "engine/scene/Ref.h"

#include <string>

namespace Engine::Detail {

RefBase::RefBase(Lifetime* life) : _life(life) {
    if (life) _memory = life->weak_from_this();
}

void RefBase::ThrowUnusable(std::string_view typeName) const {
    if (!IsSet()) ThrowAbsent(typeName);
    throw DeadObjectError("a destroyed " + std::string(typeName) + " was used");
}

}  // namespace Engine::Detail
