#pragma once

#include "world/migrations/ReleaseMigrateAction.h"

namespace Borea {

/// The release with sickness, kinds of snow and the gold-ore quest.
class Version12MigrateAction final : public ReleaseMigrateAction {
public:
    Version12MigrateAction(ILoggerService& logger, IUserService& user, IParamsService& params, IWorldService& worlds)
        : ReleaseMigrateAction("0.12.x", logger, user, worlds), _params(params) {}

private:
    void FixWorld(IStore<World>& store) override;
    void UpdateWatchedCutscenes();

    IParamsService& _params;
};

}  // namespace Borea
