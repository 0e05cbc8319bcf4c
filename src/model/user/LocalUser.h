#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/AnyValue.h"
#include "base/Errors.h"
#include "model/Model.h"

namespace Tarnis {

/// The record that the game keeps for a user. Its type is the game's business.
using IUserProperties = AnyValue;

/// The player on this device.
struct IReadOnlyUser {
    std::string Id;
    /// Unix seconds, as is `UpdatedAt`.
    std::int64_t CreatedAt = 0;
    std::int64_t UpdatedAt = 0;
    IUserProperties StoredProperties;

    /// The stored properties, or a fresh record when there are none. Throws `InvalidCastError` for another type.
    template <class T>
    Shared<T> Properties() const {
        return StoredProperties.IsNull() ? Share(T{}) : StoredProperties.As<T>();
    }
};

/// The user as the save holds it.
struct LocalUser : IReadOnlyUser {
    static constexpr std::string_view Namespace = "Tarnis.User";
    /// The game's ids are 36 characters; a longer one than this was never given by the game.
    static constexpr std::size_t MostIdBytes = 128;

    /// Throws a `FormatError` for an id that the game could not have given, so that the save does not read.
    void OnRead() const {
        if (Id.size() > MostIdBytes)
            throw FormatError("the player's id is " + std::to_string(Id.size()) + " bytes long");
    }

    /// The same user with other properties.
    Shared<LocalUser> Copy(IUserProperties properties, std::optional<std::int64_t> updatedAt = std::nullopt) const {
        return Share(LocalUser{{Id, CreatedAt, updatedAt.value_or(UpdatedAt), std::move(properties)}});
    }

    static void Fields(auto&& field) {
        field("properties", &LocalUser::StoredProperties);
        field("id", &LocalUser::Id);
        field("createdAt", &LocalUser::CreatedAt);
        field("updatedAt", &LocalUser::UpdatedAt);
    }
};

}  // namespace Tarnis
