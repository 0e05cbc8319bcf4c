#include "engine/scene/templates/ComponentRegistry.h"

#include <string>

#include "base/Errors.h"

namespace Engine {

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name) const {
    const auto found = _factories.find(name);
    return found == _factories.end() ? nullptr : found->second;
}

void ComponentRegistry::Add(std::string_view name, Factory factory) {
    if (_factories.try_emplace(name, factory).first->second != factory) {
        throw Base::InvalidOperationError("two component classes are named " + std::string(name));
    }
}

}  // namespace Engine
