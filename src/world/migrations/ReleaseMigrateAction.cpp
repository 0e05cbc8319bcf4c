/*
 * Runs one release's upgrade between two log lines. The world step inflates a store, lets FixWorld
 * dispatch into it and persists the result; the user step starts after that.
 */
#include "world/migrations/ReleaseMigrateAction.h"

#include "base/Format.h"
#include "model/logger/ILoggerService.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "world/IWorldService.h"

namespace Borea {

Task<> ReleaseMigrateAction::ApplyAsync() {
    _logger.Info(Format("[Migrate]: Applying {0} migrate action...", _release));
    co_await RunStepsAsync();
    _logger.Info(Format("[Migrate]: {0} migrate action applied.", _release));
}

Task<> ReleaseMigrateAction::RunStepsAsync() {
    co_await WorldUpdateAsync();
    co_await UserUpdateAsync();
}

Task<> ReleaseMigrateAction::WorldUpdateAsync() {
    const WorldStore store = co_await _worlds.InflateAsync();
    if (!store) co_return;
    FixWorld(*store);
    // A throw in FixWorld skips this line, and with it the user step and the closing log line.
    co_await _worlds.PersistAsync(store->State());
}

Shared<Properties> ReleaseMigrateAction::Props() const {
    return _user.Latest()->Properties<Properties>();
}

Task<> ReleaseMigrateAction::StoreAsync(const Shared<Properties>& properties) {
    return _user.UpdateAsync(properties);
}

}  // namespace Borea
