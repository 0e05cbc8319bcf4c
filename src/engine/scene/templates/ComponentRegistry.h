#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "base/TypeName.h"

namespace Engine {

class Component;

/// The component classes that templates may name. Each folder adds its own in one function.
class ComponentRegistry {
public:
    using Factory = std::shared_ptr<Component> (*)();

    /// Registers each class under its name without the namespace.
    template <class... Classes>
    void Add() {
        (Add(Base::TypeName<Classes>(), Make<Classes>), ...);
    }

    /// Registers a class under a shorter name, which must be a literal.
    template <class Class>
    void AddAs(std::string_view name) {
        Add(name, Make<Class>);
    }

    /// Null when no class has the name.
    Factory Find(std::string_view name) const;

private:
    template <class Class>
    static std::shared_ptr<Component> Make() {
        return std::make_shared<Class>();
    }

    void Add(std::string_view name, Factory factory);

    std::map<std::string_view, Factory> _factories;
};

}  // namespace Engine
