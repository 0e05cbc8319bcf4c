#pragma once

#include "world/migrations/ReleaseMigrateAction.h"

namespace Borea {

/// The release with the circus of Varada, and with expedition quests kept under their localities.
class Version14MigrateAction final : public ReleaseMigrateAction {
public:
    Version14MigrateAction(ILoggerService& logger, IUserService& user, IParamsService& params, IWorldService& worlds)
        : ReleaseMigrateAction("0.14.x", logger, user, worlds), _params(params) {}

private:
    void FixWorld(IStore<World>& store) override;
    Task<> UserUpdateAsync() override;

    IParamsService& _params;
};

}  // namespace Borea
