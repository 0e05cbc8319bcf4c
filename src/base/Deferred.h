#pragma once

#include <functional>
#include <utility>

namespace Base {

/// A service that is looked up when it is used, not when its user is built: for two services that need each other.
template <class T>
class Deferred {
public:
    explicit Deferred(std::function<T&()> resolve) : _resolve(std::move(resolve)) {}

    T* operator->() const { return &_resolve(); }

private:
    std::function<T&()> _resolve;
};

}  // namespace Base
