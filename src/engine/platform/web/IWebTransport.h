#pragma once

#include <memory>

#include "engine/platform/web/WebTransfer.h"

namespace Engine {

/// The network. An application that is provided with none is offline: all but file URLs fail on the next frame.
class IWebTransport {
public:
    virtual ~IWebTransport() = default;

    /// Starts the exchange without blocking. It may finish at any time, inside this call too.
    virtual void Start(std::shared_ptr<WebTransfer> transfer) = 0;
};

}  // namespace Engine
