/*
 * Starts the HTTP library's default context and gives it a logger that forwards to the game's
 * debug log and a mapper for JSON bodies. Callers share one stored task, and a flag records that
 * it ran to its end.
 */
#include "framework/pluvo/DefaultPluvoService.h"

#include "base/Format.h"
#include "framework/pluvo/ConverterUtf8JsonMapper.h"
#include "http/Context.h"
#include "http/requests/Types.h"
#include "model/logger/ILoggerService.h"

namespace Tarnis {
namespace {

constexpr int CacheVersion = 1;
/// 1 GiB of responses, 2 GiB of bundles and 512 results in memory.
constexpr int CacheSizeMultiplier = 16;

class DefaultPluvoLogger final : public Pluvo::ILogger {
public:
    explicit DefaultPluvoLogger(ILoggerService& logger) : _logger(logger) {}

    void Log(std::string_view message) override { _logger.Debug(Format("[Http/s]: {0}", message)); }

private:
    ILoggerService& _logger;
};

}  // namespace

Task<> DefaultPluvoService::InitializeAsync() {
    // A finished start that never set the flag is run again; after a success the same finished
    // task is handed out.
    if (_starting.IsCompleted() && !_initialized) _starting = StartAsync();
    return _starting;
}

Task<> DefaultPluvoService::StartAsync() {
    _logger.Info("[Pluvo]: Initializing context...");
    const auto customize = [this](Pluvo::Context::Builder& builder) {
        builder.WithLogger(std::make_shared<DefaultPluvoLogger>(_logger));
        builder.WithMapper<Pluvo::Json, ConverterUtf8JsonMapper>();
    };
    co_await Pluvo::Context::InitializeDefault(CacheVersion, customize, CacheSizeMultiplier);
    // Set after the await, so an exception leaves it false.
    _initialized = true;
}

}  // namespace Tarnis
