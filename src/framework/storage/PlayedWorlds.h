#pragma once

#include "base/List.h"
#include "base/Shared.h"
#include "model/world/World.h"

namespace Tarnis {
class IStorageService;
}

namespace Tarnis {

/// The worlds a save holds and the one a player plays, read alike by the check of the save's files and by the start.
namespace PlayedWorlds {

/// Where the storage keeps the list of worlds.
inline constexpr const char* Key = "worlds_impl";

/// The stored worlds. Every task of the storage has finished when it is returned.
List<Borea::World> StoredIn(const Tarnis::IStorageService& storage);
/// The world a player plays when none is named: the first stored one.
Shared<Borea::World> Played(const List<Borea::World>& worlds);

}  // namespace PlayedWorlds
}  // namespace Tarnis
