#pragma once

#include "framework/Framework.h"

namespace Tarnis {

/// The passes of the bootstrap, in the order they run.
BOREA_ENUM(InitializeLevelType, Essential = 0, Default = 100, User = 1000, Independent = -100);

/// A service that start-up initialises: lowest level first, one at a time.
class IBootstrapService {
public:
    virtual ~IBootstrapService() = default;

    virtual Task<> InitializeAsync() = 0;
    virtual bool Initialized() const = 0;
    virtual int Level() const = 0;
};

}  // namespace Tarnis
