/*
 * Declares the user service that works during startup and afterwards: bootstrapping authorizes
 * once, and later callers read, observe or update the same published user. The collaborators are
 * held by reference and must outlive the service.
 */
#pragma once

#include "base/Subject.h"
#include "framework/injection/IBootstrapService.h"
#include "model/user/IUserService.h"

namespace Tarnis {

class ILoggerService;
class ISerializeService;
class IStorageService;

/// Keeps the installation's user in the storage, and makes one at the first launch.
class LocalUserService final : public IUserService, public IBootstrapService {
public:
    // Changing this key would leave existing users unfound, and `AuthorizeAsync` would create new
    // ones in their place.
    static constexpr auto LocalUserKey = "tarnis.user.local";

    LocalUserService(ILoggerService& logger, IStorageService& storage, ISerializeService& serialize)
        : _logger(logger), _storage(storage), _serialize(serialize) {}

    Task<> InitializeAsync() override;
    // Set by `InitializeAsync` alone; a direct call of `AuthorizeAsync` doesn't change it.
    bool Initialized() const override { return _initialized; }
    int Level() const override { return 0; }

    Observable<Shared<IReadOnlyUser>> UpdateListener() const override;
    // Null until the first authorization has published a user.
    Shared<IReadOnlyUser> Latest() const override { return _user.Value(); }
    Task<Shared<IReadOnlyUser>> AuthorizeAsync() override;
    /// Fails before the first authorization.
    Task<Shared<IReadOnlyUser>> UpdateAsync(IUserProperties properties) override;
    Task<> RemoveAsync() override;

private:
    ILoggerService& _logger;
    IStorageService& _storage;
    ISerializeService& _serialize;
    ReactiveProperty<Shared<LocalUser>> _user;
    bool _initialized = false;
};

}  // namespace Tarnis
