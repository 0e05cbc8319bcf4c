#pragma once

#include "base/Observable.h"
#include "base/Task.h"
#include "model/user/LocalUser.h"

namespace Tarnis {

/// Keeps the one user of this installation.
class IUserService {
public:
    virtual ~IUserService() = default;

    /// The current user at once, then every new record.
    virtual Observable<Shared<IReadOnlyUser>> UpdateListener() const = 0;

    /// Absent before the first authorization.
    virtual Shared<IReadOnlyUser> Latest() const = 0;

    /// Loads the stored user, or creates one.
    virtual Task<Shared<IReadOnlyUser>> AuthorizeAsync() = 0;

    /// Stores the user with these properties and announces it.
    virtual Task<Shared<IReadOnlyUser>> UpdateAsync(IUserProperties properties) = 0;

    /// Deletes the stored user; `Latest` keeps it until the game ends.
    virtual Task<> RemoveAsync() = 0;
};

}  // namespace Tarnis
