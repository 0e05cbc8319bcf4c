#include "framework/save/SavedGame.h"

#include <nlohmann/json.hpp>

#include "base/Runtime.h"
#include "framework/migrate/DefaultMigrateService.h"
#include "framework/settings/LocalSettingsService.h"
#include "framework/storage/EphemeralStorageService.h"
#include "framework/storage/LocalStorageService.h"
#include "framework/storage/PlayedWorlds.h"
#include "framework/storage/PurchaseLedger.h"
#include "framework/storage/SavedBlob.h"
#include "framework/user/LocalUserService.h"
#include "model/migrate/MigrateResults.h"
#include "model/user/LocalUser.h"
#include "model/user/Properties.h"
#include "model/world/WorldsWrapper.h"

namespace Tarnis::SavedGame {
namespace {

/// The blob's values, answered as the storage service answers them.
class ReadStorage final : public EphemeralStorageService {
public:
    explicit ReadStorage(AnyValue::Dictionary values) { SetValues(std::move(values)); }

    using EphemeralStorageService::Values;
};

/// What the start reads of the blob, read the same way. Gives whether it holds a game.
bool ReadAsTheStart(const ReadStorage& storage) {
    // The start itself says what is wrong with a setting.
    LocalSettingsService::ReadAsync(&storage, false).Result();
    storage.GetOneAsync<MigrateResultsWrapper>(DefaultMigrateService::StorageKey).Result();
    const Shared<LocalUser> user = storage.GetOneAsync<LocalUser>(LocalUserService::LocalUserKey).Result();
    const Shared<Borea::Properties> properties = user ? user->Properties<Borea::Properties>() : nullptr;
    const List<Borea::World> worlds = PlayedWorlds::StoredIn(storage);
    const Shared<Borea::World> played = PlayedWorlds::Played(worlds);
    // The start hands out what was paid for and not yet granted.
    PurchaseLedger::Check(storage);

    // A player who has a world plays the first stored one.
    const bool hasPlayed = properties && !properties->DefaultWorldId.empty();
    const bool hasWorld = !worlds.empty();
    if (hasPlayed && !hasWorld) throw FormatError("the saved game has no world");
    // A world that no player plays would be left behind for a new game.
    if (hasWorld && !hasPlayed) throw FormatError("the saved game has a world that no player plays");
    if (hasWorld && !played) throw FormatError("the saved game's first world is empty");
    if (hasWorld && !played->Journal) throw FormatError("the saved world has no journal");
    return user && hasWorld;
}

}  // namespace

void Check(std::string_view blob) {
    ReadAsTheStart(ReadStorage{SavedBlob::Read(blob)});
}

void CheckGame(std::string_view blob) {
    if (!ReadAsTheStart(ReadStorage{SavedBlob::Read(blob)})) throw FormatError("it holds no saved game");
}

void CheckPreferences(const Base::Json& values) {
    const auto blob = values.find(LocalStorageService::ContentKey);
    if (blob == values.end()) return;
    if (!blob->is_string()) throw FormatError("the saved game is not a text");
    const std::string& text = blob->get_ref<const std::string&>();
    const ReadStorage storage{SavedBlob::Read(text)};
    ReadAsTheStart(storage);
    Runtime::Current().Instance<Readings>().Keep(text, storage.Values());
}

}  // namespace Tarnis::SavedGame
