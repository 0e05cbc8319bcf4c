/*
 * Maps class names to a function that makes the component and one that tests for its class. Both
 * maps key on views, so the characters of a name must outlive the registry.
 */
#include "engine/scene/templates/ComponentRegistry.h"

#include <string>

#include "base/Errors.h"

namespace Engine {

ComponentRegistry::Factory ComponentRegistry::Find(std::string_view name) const {
    const auto found = _factories.find(name);
    return found == _factories.end() ? nullptr : found->second;
}

std::vector<std::string_view> ComponentRegistry::Names() const {
    std::vector<std::string_view> names;
    for (const auto& [name, factory] : _factories) names.push_back(name);
    return names;
}

bool ComponentRegistry::IsOf(std::string_view name, const Component& component) const {
    const auto found = _tests.find(name);
    return found != _tests.end() && found->second(component);
}

void ComponentRegistry::Add(std::string_view name, Factory factory, Test test) {
    // Adding the same class again under its name changes nothing, as the stored factory is equal.
    // A different class throws before its test is stored, and the first one stays.
    if (_factories.try_emplace(name, factory).first->second != factory) {
        throw Base::InvalidOperationError("two component classes are named " + std::string(name));
    }
    _tests.emplace(name, test);
}

}  // namespace Engine
