#pragma once

#include "framework/scenes/ILoadingRenderer.h"
#include "model/Model.h"

namespace Tarnis {

/// Hears how far some work has come.
class IProgressSink {
public:
    virtual ~IProgressSink() = default;

    virtual void Report(const FluentProgress& progress) = 0;
};

/// The progress sink that feeds the loading screen.
class ILoadingService : public IProgressSink {
public:
    /// The last value reported, from 0 to 1.
    virtual float CurrentProgress() const = 0;
};

}  // namespace Tarnis
