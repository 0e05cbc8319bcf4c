#pragma once

#include "world/migrations/ReleaseMigrateAction.h"

namespace Borea {

/// The release with test groups, the potion maker, timed boosters and features switched by quests.
class Version15MigrateAction final : public ReleaseMigrateAction {
public:
    Version15MigrateAction(ILoggerService& logger, IUserService& user, IParamsService& params, IWorldService& worlds,
                           IStorageService& storage)
        : ReleaseMigrateAction("0.15.x", logger, user, worlds), _params(params), _storage(storage) {}

private:
    Task<> RunStepsAsync() override;
    void FixWorld(IStore<World>& store) override;
    Task<> UserUpdateAsync() override;
    /// Switches on what the player's completed quests have earned.
    Task<> UpdateParamsAsync();

    IParamsService& _params;
    IStorageService& _storage;
};

}  // namespace Borea
