#pragma once

#include <memory>

#include "base/Container.h"
#include "base/Service.h"
#include "framework/context/IContext.h"

namespace Tarnis {

/// Holds the application's container, for the components that the engine makes and nothing can hand it to.
class UnsafeContextContainer {
public:
    static UnsafeContextContainer& Instance() { return Runtime::Current().Instance<UnsafeContextContainer>(); }

    Base::Container& Container() {
        if (!_container) _container = std::make_unique<Base::Container>();
        return *_container;
    }

    /// Resolved on first use, which locks the container.
    IContext& UnsafeContextInstance() {
        if (!_unsafeInstance) _unsafeInstance = Container().Resolve<IContext>();
        return *_unsafeInstance;
    }

    void Dispose() {
        _unsafeInstance = {};
        _container.reset();
    }

private:
    std::unique_ptr<Base::Container> _container;
    Service<IContext> _unsafeInstance;
};

}  // namespace Tarnis
