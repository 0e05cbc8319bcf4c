#pragma once

#include "world/migrations/ReleaseMigrateAction.h"

namespace Borea {

/// The release with the mine, new ice fields and one expedition record for each locality instead of each level.
class Version11MigrateAction final : public ReleaseMigrateAction {
public:
    Version11MigrateAction(ILoggerService& logger, IUserService& user, IWorldService& worlds)
        : ReleaseMigrateAction("0.11.x", logger, user, worlds) {}

private:
    void FixWorld(IStore<World>& store) override;
    Task<> UserUpdateAsync() override;
};

}  // namespace Borea
