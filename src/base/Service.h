#pragma once

#include "base/Errors.h"
#include "base/TypeName.h"

namespace Base {

/// A pointer to something that the container owns and that outlives its user. Using it before it is set throws.
template <class T>
class Service {
public:
    Service() = default;
    Service(T& service) : _service(&service) {}

    explicit operator bool() const { return _service != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!_service) ThrowAbsent(TypeName<T>());
        return *_service;
    }

private:
    T* _service = nullptr;
};

}  // namespace Base
