#pragma once

#include "world/migrations/ReleaseMigrateAction.h"

namespace Borea {

class IExpeditionsService;
struct ExpeditionIndex;
struct ParamsWrapper;

/// The release with fishing, the archaeologist and expedition levels that the quest line opens.
class Version16MigrateAction final : public ReleaseMigrateAction {
public:
    Version16MigrateAction(ILoggerService& logger, IUserService& user, IParamsService& params, IWorldService& worlds,
                           IExpeditionsService& expeditions)
        : ReleaseMigrateAction("0.16.x", logger, user, worlds), _params(params), _expeditions(expeditions) {}

private:
    void FixWorld(IStore<World>& store) override;
    Task<> UserUpdateAsync() override;
    /// Opens the levels that the quest line has reached, and locks the others unless the player has seen them.
    void ExpeditionsUpdate(const std::string& activeQuestId, const ParamsWrapper& params);
    Task<> AlignLevelAsync(const ExpeditionIndex& record, int level, bool isReached);

    IParamsService& _params;
    IExpeditionsService& _expeditions;
};

}  // namespace Borea
