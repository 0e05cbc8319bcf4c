/*
 * Stands in for a user service without storage: it answers each request with the user it was
 * constructed with.
 */
#pragma once

#include "model/user/IUserService.h"
#include "model/user/Properties.h"

namespace Borea {

/// Holds one user who never changes.
class NopUserService final : public IUserService {
public:
    NopUserService() : NopUserService(Share(LocalUser{{"", 0, 0, Share(Properties{})}})) {}
    explicit NopUserService(Shared<IReadOnlyUser> user) : _user(std::move(user)) {}

    Observable<Shared<IReadOnlyUser>> UpdateListener() const override {
        // Emits nothing, not even the present user, so a caller that needs one has to ask
        // `Latest`.
        return Observable<Shared<IReadOnlyUser>>::Never();
    }
    Shared<IReadOnlyUser> Latest() const override { return _user; }
    Task<Shared<IReadOnlyUser>> AuthorizeAsync() override { co_return _user; }
    // The properties are dropped, and the caller gets the unchanged user back.
    Task<Shared<IReadOnlyUser>> UpdateAsync(IUserProperties) override { co_return _user; }
    Task<> RemoveAsync() override { return {}; }

private:
    Shared<IReadOnlyUser> _user;
};

}  // namespace Borea
