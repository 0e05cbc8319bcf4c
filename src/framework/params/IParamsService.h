#pragma once

#include "base/AnyValue.h"
#include "framework/Framework.h"

namespace Tarnis {

/// Hands out the configuration, which is loaded once at start-up.
class IParamsService {
public:
    virtual ~IParamsService() = default;

    /// Throws before the configuration has been loaded.
    template <class T>
    Shared<T> Current() const {
        return Loaded().As<T>();
    }

protected:
    virtual AnyValue Loaded() const = 0;
};

}  // namespace Tarnis
