#include "base/Container.h"

#include <fmt/format.h>

namespace Base {

Container::~Container() {
    while (!_built.empty()) _built.pop_back();
}

void Container::Verify() {
    _locked = true;
    for (const Factory& build : _inOrder) build();
}

void* Container::Resolve(TypeId service, std::string_view name) {
    _locked = true;
    const auto found = _registrations.find(service);
    if (found == _registrations.end()) throw ActivationError(fmt::format("{} is not registered", name));
    return InstanceFor(found->second);
}

void Container::Add(TypeId service, std::string_view name, Factory factory) {
    ThrowIfLocked();
    const auto [entry, added] = _registrations.try_emplace(service, Registration{name, std::move(factory)});
    if (!added) throw InvalidOperationError(fmt::format("{} is already registered", name));
    _inOrder.push_back([this, &registration = entry->second] {
        InstanceFor(registration);
        return nullptr;
    });
}

void Container::AddMembers(TypeId service, const std::vector<Factory>& members) {
    ThrowIfLocked();
    auto& collection = _collections[service];
    collection.insert(collection.end(), members.begin(), members.end());
    _inOrder.insert(_inOrder.end(), members.begin(), members.end());
}

const std::vector<Container::Factory>& Container::MembersOf(TypeId service, std::string_view name) {
    _locked = true;
    const auto found = _collections.find(service);
    if (found == _collections.end()) throw ActivationError(fmt::format("no collection of {} is registered", name));
    return found->second;
}

void* Container::SingleInstance(TypeId key, std::string_view name, Factory factory) {
    return InstanceFor(_registrations.try_emplace(key, Registration{name, std::move(factory)}).first->second);
}

void* Container::InstanceFor(Registration& registration) {
    if (registration.Instance) return registration.Instance;
    if (std::exchange(registration.IsBuilding, true)) {
        throw ActivationError(fmt::format("{} depends on itself", registration.Name));
    }
    try {
        auto instance = registration.Build();
        if (!instance) throw InvalidOperationError("its factory gave nothing");
        registration.Instance = _built.emplace_back(std::move(instance)).get();
    } catch (const std::exception& error) {
        registration.IsBuilding = false;
        throw ActivationError(fmt::format("cannot build {}: {}", registration.Name, error.what()));
    }
    return registration.Instance;
}

void Container::ThrowIfLocked() const {
    if (_locked) throw InvalidOperationError("the container is locked: it has been used");
}

}  // namespace Base
