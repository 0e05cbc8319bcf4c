/*
 * Reads the list of worlds from a storage and picks the one to play, so the order of the stored
 * list decides.
 */
#include "framework/storage/PlayedWorlds.h"

#include "base/Sequences.h"
#include "framework/storage/IStorageService.h"
#include "model/common/RecordChanges.h"
#include "model/world/WorldsWrapper.h"

namespace Tarnis::PlayedWorlds {

List<Borea::World> StoredIn(const IStorageService& storage) {
    // The record is null when the key was never stored, so OrBlank has to come before Worlds is
    // read.
    return OrBlank(storage.GetOneAsync<Borea::WorldsWrapper>(Key).Result()).Worlds;
}

Shared<Borea::World> Played(const List<Borea::World>& worlds) {
    return FirstOrDefault(worlds);
}

}  // namespace Tarnis::PlayedWorlds
