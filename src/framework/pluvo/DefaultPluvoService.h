#pragma once

#include "framework/pluvo/IPluvoService.h"

namespace Tarnis {

class ILoggerService;

/// Gives the HTTP library the game's cache sizes, its logger and its form of JSON.
class DefaultPluvoService final : public IPluvoService {
public:
    explicit DefaultPluvoService(ILoggerService& logger) : _logger(logger) {}

    /// Calls made while it runs share one task.
    Task<> InitializeAsync() override;
    bool Initialized() const override { return _initialized; }
    int Level() const override { return -96; }

private:
    Task<> StartAsync();

    ILoggerService& _logger;
    Task<> _starting;
    bool _initialized = false;
};

}  // namespace Tarnis
