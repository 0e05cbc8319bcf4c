#include "framework/storage/PlayedWorlds.h"

#include "base/Sequences.h"
#include "framework/storage/IStorageService.h"
#include "model/common/RecordChanges.h"
#include "model/world/WorldsWrapper.h"

namespace Borea::PlayedWorlds {

List<World> StoredIn(const IStorageService& storage) {
    return OrBlank(storage.GetOneAsync<WorldsWrapper>(Key).Result()).Worlds;
}

Shared<World> Played(const List<World>& worlds) {
    return FirstOrDefault(worlds);
}

}  // namespace Borea::PlayedWorlds
