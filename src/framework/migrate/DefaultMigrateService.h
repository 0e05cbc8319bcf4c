#pragma once

#include "base/Container.h"
#include "framework/injection/IBootstrapService.h"
#include "framework/migrate/IMigrateAction.h"
#include "framework/migrate/IMigrateService.h"
#include "model/migrate/MigrateResults.h"

namespace Tarnis {

class IEnvironmentService;
class ILoggerService;
class IStorageService;

/// Runs, in order, the actions that apply to this version and have not succeeded yet, and records every attempt.
/// One that fails does not stop the rest.
class DefaultMigrateService final : public IMigrateService, public IBootstrapService {
public:
    static constexpr auto StorageKey = "tarnis.migrate.results";

    DefaultMigrateService(IEnvironmentService& environment, ILoggerService& logger, IStorageService& storage,
                          ServiceCollection<IMigrateAction> actions)
        : _environment(environment), _logger(logger), _storage(storage), _actions(std::move(actions)) {}

    Task<> InitializeAsync() override;
    bool Initialized() const override { return _initialized; }
    int Level() const override { return 101; }

private:
    Task<MigrateActionResult> AttemptAsync(std::shared_ptr<IMigrateAction> action, Version version);

    IEnvironmentService& _environment;
    ILoggerService& _logger;
    IStorageService& _storage;
    ServiceCollection<IMigrateAction> _actions;
    bool _initialized = false;
};

}  // namespace Tarnis
