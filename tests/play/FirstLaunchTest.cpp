/*
 * Checks what the game's storage holds after a first launch, after a restart and after an old save
 * has been upgraded. Small helpers read the worlds, the user's properties and the migration
 * results from the running game's services, and each test compares them across a restart. They ask
 * the services anew on each call, so a value needed from before a restart has to be kept in a
 * local first.
 */
#include <gmock/gmock.h>

#include "base/RecordJson.h"
#include "engine/platform/Preferences.h"
#include "framework/migrate/DefaultMigrateService.h"
#include "framework/params/IParamsService.h"
#include "framework/settings/ISettingsService.h"
#include "framework/storage/LocalStorageService.h"
#include "model/common/RecordChanges.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/WorldsWrapper.h"
#include "support/Game.h"

namespace Borea {
namespace {

using namespace testing;

// Blocks on the asynchronous read through Result(), so a test gets the record itself. The caller
// names the type that belongs to the key.
template <class T>
Shared<T> Stored(const Game& game, const char* key) {
    return game.Resolve<IStorageService>().GetOneAsync<T>(key).Result();
}

List<World> WorldsOf(const Game& game) {
    return Stored<WorldsWrapper>(game, "worlds_impl")->Worlds;
}

Shared<Properties> PropsOf(const Game& game) {
    return game.Resolve<IUserService>().Latest()->Properties<Properties>();
}

void ExpectSixSuccessfulMigrations(const Game& game) {
    const auto attempts = Stored<MigrateResultsWrapper>(game, DefaultMigrateService::StorageKey)->Results;
    // Exactly six results, so a restart that recorded further attempts would fail here even if
    // those had succeeded too.
    EXPECT_THAT(Map(attempts, &MigrateActionResult::Result), AllOf(SizeIs(6), Each(MigrateResultType::Success)));
}

TEST(FirstLaunch, StoresOneWorldAndASecondLaunchAddsNothing) {
    Game game;
    const auto params = game.Resolve<IParamsService>().Current<ParamsWrapper>();
    const std::string id = PropsOf(game)->DefaultWorldId;
    EXPECT_TRUE(game.Resolve<ISettingsService>().VibrationEnabled());
    // Turned away from the value just checked, so that the check after the restart can tell a
    // stored setting from the initial one.
    game.Resolve<ISettingsService>().SetVibrationEnabled(false);
    const DateTime firstSession = PropsOf(game)->SessionStartedAt;

    game.LeaveFor(TimeSpan::FromHours(1));
    game.Restart();
    // ElementsAre with a single id fails on a second world as well as on a replaced one.
    ASSERT_THAT(Map(WorldsOf(game), &World::Id), ElementsAre(id));
    const CompositeCollectable currencies{WorldsOf(game)[0]->Collectables};
    EXPECT_EQ(currencies.Safe(CollectableType::Hard), params->Values->Default->BootstrapHardValue);
    EXPECT_GT(currencies.Safe(CollectableType::Energy), 0);
    ExpectSixSuccessfulMigrations(game);
    EXPECT_FALSE(game.Resolve<ISettingsService>().VibrationEnabled());
    EXPECT_GT(PropsOf(game)->SessionStartedAt, firstSession);
}

TEST(FirstLaunch, DevelopSettingsSurviveARestartOnlyWhenAskedTo) {
    Game game;
    const float configured = PropsOf(game)->DevelopSettings->RunSpeed;
    for (const bool keeps : {false, true}) {
        const auto edited = Share(DevelopSettings{.SaveCommonsOnBootstrap = keeps, .RunSpeed = 99});
        game.Resolve<IUserService>().UpdateAsync(With(PropsOf(game), &Properties::DevelopSettings, edited)).Forget();
        game.Restart();
        // With the flag false the edited 99 gives way to the speed read before the edits; with it
        // true the 99 is still there after the restart.
        EXPECT_EQ(PropsOf(game)->DevelopSettings->RunSpeed, keeps ? 99 : configured);
    }
}

TEST(FirstLaunch, TheOldestSaveIsUpgradedOnceUnderTheGamesOwnConfiguration) {
    static constexpr const char* Save = R"({
      "tarnis.user.local": {"$type": "Tarnis.User.LocalUser, Tarnis.User", "id": "player", "properties": {
        "$type": "Borea.Models.Properties, Borea.Models", "defaultWorldId": "old",
        "expeditions": [{"locality": "forest_steams", "level": 1, "completed": true}]}},
      "worlds_impl": {"$type": "Borea.Models.WorldsWrapper, Borea.Models", "worlds": [
        {"id": "old", "character": {"rotation": {"w": 1}}, "journal": {}, "hunger": {}, "counter": {}}]}})";
    Game game{{.BeforeStart = [](Application& app) {
        auto& preferences = app.Instance<Preferences>();
        // Written only when the key is absent, so the old text never replaces a save that is
        // already there, such as the upgraded one at the restart.
        if (!preferences.HasKey(LocalStorageService::ContentKey))
            preferences.SetString(LocalStorageService::ContentKey, Save);
    }}};
    game.Restart();
    ExpectSixSuccessfulMigrations(game);
    ASSERT_THAT(Map(WorldsOf(game), &World::Id), ElementsAre("old"));
    // The old world lists no characters of this kind, so the archaeologist can't have come from
    // the save's text.
    EXPECT_TRUE(WorldsOf(game)[0]->FindNpc("archaeologist"));
    // The save's flat entry, "level": 1 with "completed": true, is expected as the first item of
    // the expedition's list of levels.
    EXPECT_EQ(PropsOf(game)->Expeditions[0]->Levels[0]->State, ExpeditionLevelState::Completed);
}

}  // namespace
}  // namespace Borea
