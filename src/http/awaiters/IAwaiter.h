#pragma once

#include <any>
#include <functional>

namespace Pluvo {

/// Serves one await of a chain: poll, register if it has not completed, then read the result once.
class IAwaiter {
public:
    virtual ~IAwaiter() = default;

    /// The first poll starts the request.
    virtual bool IsCompleted() = 0;
    virtual void OnCompleted(std::function<void()> continuation) = 0;
    /// Empty for none.
    virtual std::any GetResult() = 0;
};

}  // namespace Pluvo
