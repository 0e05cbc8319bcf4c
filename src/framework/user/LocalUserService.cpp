/*
 * Loads the installation's user from the storage, creates or corrects it where needed, and
 * publishes it through one reactive property. Authorization has to come first, because updates are
 * made from the user that it published. Both paths write to the storage before they publish, so
 * listeners aren't told of a user whose write threw.
 */
#include "framework/user/LocalUserService.h"

#include "base/DateTime.h"
#include "base/Guid.h"
#include "framework/storage/IStorageService.h"
#include "model/logger/ILoggerService.h"

namespace Tarnis {

Task<> LocalUserService::InitializeAsync() {
    _logger.Info("[User]: Bootstrapping user service...");
    co_await AuthorizeAsync();
    // Stays false when the authorization throws.
    _initialized = true;
}

Observable<Shared<IReadOnlyUser>> LocalUserService::UpdateListener() const {
    return _user.Select([](const Shared<LocalUser>& user) { return Shared<IReadOnlyUser>(user); });
}

Task<Shared<IReadOnlyUser>> LocalUserService::AuthorizeAsync() {
    _logger.Info("[User]: Authorize...");
    Shared<LocalUser> user = co_await _storage.GetOneAsync<LocalUser>(LocalUserKey);
    const std::int64_t now = DateTime::UtcNow().ToUnixSeconds();
    if (!user) {
        _logger.Info("[User]: No local user found. Creating a new one...");
        user = Share(LocalUser{{Guid::NewGuid().ToString(), now, now, {}}});
        co_await _storage.SetOneAsync(LocalUserKey, user);
    } else if (user->CreatedAt > now) {
        // Begun while the clock ran ahead: the player's age, which times the offers of a new player, counts from now.
        _logger.Warning("[User]: The user was created after the present time; it counts as created now.");
        // With now = 1000, a user created at 2000 and updated at 2500 gets 1000 for both; an
        // update time of 900 would stay. The id and properties are kept.
        user = Share(LocalUser{{user->Id, now, std::min(user->UpdatedAt, now), user->StoredProperties}});
        co_await _storage.SetOneAsync(LocalUserKey, user);
    }
    _logger.Info("[User]: " + _serialize.AsString(user));
    _user.SetValue(user);
    co_return user;
}

Task<Shared<IReadOnlyUser>> LocalUserService::UpdateAsync(IUserProperties properties) {
    const Shared<LocalUser> user = _user.Value()->Copy(std::move(properties), DateTime::UtcNow().ToUnixSeconds());
    co_await _storage.SetOneAsync(LocalUserKey, user);
    _user.SetValue(user);
    co_return user;
}

Task<> LocalUserService::RemoveAsync() {
    // Removes only the stored entry. `_user` keeps its value until the next `AuthorizeAsync`,
    // which then makes a user with a new id.
    return _storage.DeleteAsync(LocalUserKey);
}

}  // namespace Tarnis
