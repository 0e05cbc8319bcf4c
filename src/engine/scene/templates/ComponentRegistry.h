#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "base/TypeName.h"

namespace Engine {

class Component;

/// The component classes that templates may name. Each folder adds its own in one function.
class ComponentRegistry {
public:
    using Factory = std::shared_ptr<Component> (*)();
    /// Whether a component is of the class, or of one derived from it.
    using Test = bool (*)(const Component&);

    /// Registers each class under its name without the namespace.
    template <class... Classes>
    void Add() {
        (Add(Base::TypeName<Classes>(), Make<Classes>, Is<Classes>), ...);
    }

    /// Registers a class under a shorter name, which must be a literal.
    template <class Class>
    void AddAs(std::string_view name) {
        Add(name, Make<Class>, Is<Class>);
    }

    /// Null when no class has the name.
    Factory Find(std::string_view name) const;

    /// Every registered name, in order.
    std::vector<std::string_view> Names() const;

    /// Whether the component is of the named class or of one derived from it; false for an unknown name.
    bool IsOf(std::string_view name, const Component& component) const;

private:
    template <class Class>
    static std::shared_ptr<Component> Make() {
        return std::make_shared<Class>();
    }

    template <class Class>
    static bool Is(const Component& component) {
        return dynamic_cast<const Class*>(&component) != nullptr;
    }

    void Add(std::string_view name, Factory factory, Test test);

    std::map<std::string_view, Factory> _factories;
    std::map<std::string_view, Test> _tests;
};

}  // namespace Engine
