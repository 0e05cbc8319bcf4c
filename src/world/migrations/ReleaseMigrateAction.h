#pragma once

#include <string>

#include "framework/context/IContext.h"
#include "framework/migrate/IMigrateAction.h"
#include "world/store/IStore.h"

namespace Borea {

class IWorldService;
struct Properties;

/// Upgrades a save for one release: first the home world, through a store of its own, and then the user.
class ReleaseMigrateAction : public IMigrateAction {
public:
    std::string Id() const final { return _release + "-default-migrate-action"; }
    VersionRange Versions() const final { return VersionRange::Parse(">= " + _release); }
    Task<> ApplyAsync() final;

protected:
    /// The release reads "0.11.x".
    ReleaseMigrateAction(std::string release, ILoggerService& logger, IUserService& user, IWorldService& worlds)
        : _release(std::move(release)), _logger(logger), _user(user), _worlds(worlds) {}

    /// The world step and the user step.
    virtual Task<> RunStepsAsync();
    /// Not called when no world is stored. If it throws, none of its changes is kept.
    virtual void FixWorld(IStore<World>& store) = 0;
    virtual Task<> UserUpdateAsync() { return {}; }

    IWorldService& Worlds() const { return _worlds; }
    Shared<Properties> Props() const;
    Task<> StoreAsync(const Shared<Properties>& properties);

private:
    Task<> WorldUpdateAsync();

    std::string _release;
    ILoggerService& _logger;
    IUserService& _user;
    IWorldService& _worlds;
};

}  // namespace Borea
