#pragma once

#include "commerce/store/providers/IFilterBaseProvider.h"
#include "framework/params/IParamsService.h"
#include "model/logger/ILoggerService.h"
#include "model/user/IUserService.h"
#include "world/IWorldService.h"

namespace Borea {

/// Reads the situation from the running world. Without one it keeps what it had.
class DefaultFilterBaseProvider final : public IFilterBaseProvider {
public:
    DefaultFilterBaseProvider(IParamsService& params, IWorldService& worlds, IUserService& users,
                              ILoggerService& logger)
        : _params(params), _worlds(worlds), _users(users), _logger(logger) {}

    Task<> RefreshAsync() override;

private:
    IParamsService& _params;
    IWorldService& _worlds;
    IUserService& _users;
    ILoggerService& _logger;
};

}  // namespace Borea
