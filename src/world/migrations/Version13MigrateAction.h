#pragma once

#include "world/migrations/ReleaseMigrateAction.h"

namespace Borea {

/// The release with a second city, and with trades known by the ids of their offers.
class Version13MigrateAction final : public ReleaseMigrateAction {
public:
    Version13MigrateAction(ILoggerService& logger, IUserService& user, IParamsService& params, IWorldService& worlds)
        : ReleaseMigrateAction("0.13.x", logger, user, worlds), _params(params) {}

private:
    void FixWorld(IStore<World>& store) override;
    Task<> UserUpdateAsync() override;

    IParamsService& _params;
};

}  // namespace Borea
