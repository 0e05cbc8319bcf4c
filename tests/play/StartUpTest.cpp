/*
 * Starts the game under prepared conditions and checks what it opens, stores, warns about and
 * shows. The conditions are set before the start, through GameOptions: a fake network, a copy of
 * the assets with one file missing, a device language, or a hook that edits the preferences. Tests
 * of stored data then quit or kill the game and start it again, so the preferences carry the state
 * from one run to the next. Tests of the configuration read one tuning value to tell whether the
 * server's answer or the fallback is in force. The last tests drive the scene transition and the
 * loading screen in a running game.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/Sequences.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/scenes/FluentProgressArgs.h"
#include "framework/scenes/ILoadingService.h"
#include "framework/scenes/IScenesService.h"
#include "framework/scenes/LoadingRendererBehaviour.h"
#include "framework/scenes/SceneFailures.h"
#include "framework/scenes/SceneLoaders.h"
#include "framework/settings/ISettingsService.h"
#include "framework/settings/LocalSettingsService.h"
#include "framework/storage/LocalStorageService.h"
#include "framework/storage/SavedBlob.h"
#include "model/common/WorldContext.h"
#include "model/migrate/MigrateResults.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/world/WorldsWrapper.h"
#include "sdk/publisher/PublisherSettings.h"
#include "support/FakeWebTransport.h"
#include "support/Game.h"
#include "support/Shots.h"

namespace Borea {
namespace {

using testing::AllOf, testing::Each, testing::ElementsAre, testing::EndsWith, testing::HasSubstr, testing::IsEmpty,
    testing::Not, testing::Pair, testing::StartsWith;

// The host must match the MasterHost that Online sets, or the answers registered under this
// address are not the ones the game asks for.
constexpr auto ServerUrl = "https://settings.test/config/borea/settings";

// Parses the file anew at each call, so a test can alter its copy without touching what a later
// call returns.
Json FallbackConfiguration() {
    return ParseJson(Files::Read(Files::AssetFolder() / "settings/params-fallback.json"));
}

// Tells which configuration is in force: a test that serves 777 expects 777 here, and one whose
// server fails expects the value from the fallback file.
int StartingCoins(const Game& game) {
    return game.Resolve<IParamsService>().Current<ParamsWrapper>()->Values->Default->BootstrapSoftValue;
}

/// A build that has a settings server, on that network.
GameOptions Online(std::shared_ptr<FakeWebTransport> network) {
    // The network is captured by value, as the hook outlives this function's parameter. The test's
    // own pointer leads to the same object, so it can read there what the game has sent.
    return {.BeforeStart = [network](Application& app) {
        app.Provide<IWebTransport>(network);
        app.Provide(std::make_shared<PublisherSettings>(PublisherSettings::Load())).MasterHost = "settings.test";
    }};
}

/// Starts on a copy of the assets that lacks one file.
GameOptions Without(const TemporaryFolder& folder, const std::string& asset, std::string expectedError) {
    using enum std::filesystem::copy_options;
    // The folder has to outlive the game that reads from it, so the tests declare it before the
    // Game, which is then destroyed first.
    std::filesystem::copy(Files::AssetFolder(), folder.Path(), recursive);
    std::filesystem::remove(folder / asset);
    GameOptions options{.ExpectedErrors = {std::move(expectedError)}};
    options.Facts.AssetFolder = folder.Path();
    return options;
}

TEST(StartUp, AFirstLaunchOpensTheCoreSceneAndHasSavedTheNewGame) {
    const auto network = std::make_shared<FakeWebTransport>();
    Game game{{.BeforeStart = [&](Application& app) { app.Provide<IWebTransport>(network); }}};
    EXPECT_EQ(Scenes::Active()->Name(), "Core");
    EXPECT_THAT(game.Warnings(), IsEmpty());
    EXPECT_THAT(network->Sent, IsEmpty());

    // Read while the game is still running, before any quit or kill, so the save must have been
    // written during the start itself.
    const auto saved = SavedBlob::Read(game.App().Instance<Preferences>().GetString(LocalStorageService::ContentKey));
    EXPECT_EQ(saved.At("worlds_impl").As<WorldsWrapper>()->Worlds.Count(), 1);
    const auto attempts = saved.At("tarnis.migrate.results").As<MigrateResultsWrapper>()->Results;
    // One result for each of six migrations, all successful even on a new game; a migration added
    // or dropped changes this number.
    EXPECT_EQ(Map(attempts, &MigrateActionResult::Result), std::vector(6, MigrateResultType::Success));

    const std::string id = game.Resolve<IUserService>().Latest()->Id;
    // A kill saves nothing, so the same id after it can only come from what the first start had
    // stored.
    game.Kill();
    game.Start();
    EXPECT_EQ(game.Resolve<IUserService>().Latest()->Id, id);
}

TEST(StartUp, TheFallbackConfigurationHasEverySectionAndTuningValue) {
    const Json fallback = FallbackConfiguration();
    // The round trip through ParamsWrapper drops any key that the type does not know. The loop
    // below then finds a tuning value that stands in the file but has no field to receive it, and
    // names it in the failure.
    const Json understood = ParseJson(ToJson(FromParsedJson<ParamsWrapper>(fallback)));
    EXPECT_EQ(understood.size(), 21u);
    EXPECT_EQ(fallback["params"]["default"].size(), 82u);
    for (const auto& [key, value] : fallback["params"]["default"].items()) {
        EXPECT_TRUE(understood["params"]["default"].contains(key)) << key;
    }
}

TEST(StartUp, SettingsSurviveQuittingAndPausing) {
    Game game;
    game.Resolve<ISettingsService>().SetMusicEnabled(false);
    game.Restart();
    EXPECT_FALSE(game.Resolve<ISettingsService>().MusicEnabled());

    // Music went through a restart; sounds go through a pause. The kill after the pause saves
    // nothing, so the setting must have been stored when the player left the game.
    game.Resolve<ISettingsService>().SetSoundsEnabled(false);
    game.LeaveFor(TimeSpan::FromSeconds(1));
    game.Kill();
    game.Start();
    EXPECT_FALSE(game.Resolve<ISettingsService>().SoundsEnabled());
}

TEST(StartUp, AChosenLanguageReplacesTheDevicesAtTheNextStart) {
    GameOptions options;
    options.Facts.SystemLanguage = "de";
    Game game{options};
    const auto cancel = [&] { return game.Resolve<ILocalizationService>().GetString("cancel"); };
    game.Resolve<ISettingsService>().SetLocale(LocaleType::Ru);
    // The choice does not touch the running game: the text stays German until the restart below.
    EXPECT_EQ(cancel(), "Abbrechen");

    game.Restart();
    EXPECT_EQ(cancel(), "Отмена");
    EXPECT_THAT(game.App().Instance<Preferences>().GetString(LocalStorageService::ContentKey),
                HasSubstr(R"("tarnis.settings.locale":"Ru")"));
}

TEST(StartUp, ADamagedSaveIsSetAsideAndTheGameStartsOnThePreviousOne) {
    // The text breaks off inside a string, so it cannot be parsed, as after a write that was cut
    // short.
    const std::string damaged = R"({"tarnis.user.local":{"id":"cut sho)";
    Game game;
    const std::string player = game.Resolve<IUserService>().Latest()->Id;
    game.App().Instance<Preferences>().SetString(LocalStorageService::ContentKey, damaged);
    // Flushing puts the damaged text into the file, and the kill keeps the running game from
    // saving its good state over it.
    game.App().Instance<Preferences>().Flush();
    game.Kill();

    game.Start();
    // A second start shows that the recovered game was itself stored in a form that reads, and not
    // merely held in memory.
    game.Restart();
    EXPECT_EQ(Scenes::Active()->Name(), "Core");
    EXPECT_EQ(game.Resolve<IUserService>().Latest()->Id, player);
    // The whole preferences file is set aside here. It is still valid JSON; the damage lies in the
    // text under ContentKey, which must come back unchanged.
    const Json kept = ParseJson(Files::Read(game.DataFolder() / "prefs.json.unreadable-1"));
    EXPECT_EQ(kept[LocalStorageService::ContentKey], damaged);
    EXPECT_FALSE(game.App().Instance<Preferences>().HasKey("tarnis.storage.unreadable-1"));
}

TEST(StartUp, AStoredTextThatDoesNotReadIsKeptUnderAKeyOfItsOwn) {
    const std::string damaged = R"({"tarnis.user.local":{"id":"cut sho)";
    Game game;
    game.ExpectError("FormatError");
    game.App().Instance<Preferences>().SetString(LocalStorageService::ContentKey, damaged);
    // Reading again in the running game bypasses the check of the file at the start, so the
    // service itself has to deal with the text. It moves the text to a numbered key before Persist
    // writes the content anew; the missing second number shows that one failure leaves one copy.
    LocalStorageService::Instance()->Inflate();
    LocalStorageService::Instance()->Persist();
    EXPECT_EQ(game.App().Instance<Preferences>().GetString("tarnis.storage.unreadable-1"), damaged);
    EXPECT_FALSE(game.App().Instance<Preferences>().HasKey("tarnis.storage.unreadable-2"));
}

// One setting that names nothing neither stops the start nor loses the game: it is read as its default.
TEST(StartUp, AStoredLanguageThatNamesNoneIsReadAsNoneAndTheGamePlaysOn) {
    std::string storedLocale;
    // Runs before every start and reads storedLocale by reference, so a value assigned later takes
    // effect at the next restart. At the first start nothing is assigned yet and the new game's
    // save is left alone.
    const auto setLocale = [&](Application& app) {
        if (storedLocale.empty()) return;
        Preferences& preferences = app.Instance<Preferences>();
        auto saved = SavedBlob::Read(preferences.GetString(LocalStorageService::ContentKey));
        saved.Set(std::string(LocalSettingsService::LocaleKey), AnyValue(storedLocale));
        preferences.SetString(LocalStorageService::ContentKey, SavedBlob::Write(saved));
        preferences.Flush();
    };
    Game game{{.BeforeStart = setLocale}};
    const std::string id = game.Resolve<IUserService>().Latest()->Id;

    storedLocale = "Klingon";
    game.Restart();
    game.Wait(1);
    EXPECT_EQ(Scenes::Active()->Name(), "Core");
    EXPECT_EQ(game.Resolve<IUserService>().Latest()->Id, id);
    EXPECT_FALSE(game.Resolve<ISettingsService>().Locale().has_value());
    EXPECT_THAT(game.Warnings(),
                testing::Contains(AllOf(HasSubstr("Klingon"), HasSubstr("names no LocaleType"))).Times(1));

    // The same hook with a valid name shows that the edit does reach the setting, so the missing
    // locale above came from the unknown name.
    storedLocale = "Ru";
    game.Restart();
    EXPECT_EQ(game.Resolve<ISettingsService>().Locale(), LocaleType::Ru);
}

TEST(StartUp, TheServersConfigurationIsUsedAndTheLaunchOptionRedirectsIt) {
    Json configuration = FallbackConfiguration();
    configuration["params"]["default"]["BootstrapSoftValue"] = 777;
    const auto network = std::make_shared<FakeWebTransport>();
    // The answer is served at the redirected address alone, while Online still names the usual
    // host. Getting 777 with a single request therefore shows that the launch option replaces that
    // address and is not tried in addition to it.
    network->Serve("http://localhost/tuning", configuration.dump());
    GameOptions options = Online(network);
    options.Launch.ParamsUrl = "http://localhost/tuning";

    Game game{options};
    EXPECT_EQ(StartingCoins(game), 777);
    ASSERT_EQ(network->Sent.size(), 1u);
    EXPECT_EQ(network->Sent[0].Timeout, std::chrono::seconds(15))
        << "a slow drip of an answer gives way to the fallback";
    EXPECT_THAT(network->Sent[0].Headers, AllOf(testing::Contains(Pair("X-Accept-Group", "default")),
                                                testing::Contains(Pair("Accept-Encoding", "gzip")),
                                                Each(testing::Key(Not(StartsWith("X-Pluvo-"))))));
}

TEST(StartUp, AServerThatFailsOrCannotBeReachedLeavesTheFallback) {
    // An error status, a failed connection, and two statuses that carry no body: 204 and 304 are
    // not errors in HTTP, yet they bring no configuration to use.
    for (const WebResponse& response : {WebResponse{.Code = 500}, WebResponse{.NetworkError = "unreachable"},
                                        WebResponse{.Code = 204}, WebResponse{.Code = 304}}) {
        const auto network = std::make_shared<FakeWebTransport>();
        network->Responses[ServerUrl] = response;
        Game game{Online(network)};
        EXPECT_EQ(StartingCoins(game), FallbackConfiguration()["params"]["default"]["BootstrapSoftValue"]);
        // The reason in words, never a name from the code.
        EXPECT_THAT(game.Warnings(), ElementsAre(AllOf(HasSubstr("cannot be used: "), Not(HasSubstr("Exception")),
                                                       Not(HasSubstr("std::"))),
                                                 HasSubstr(ServerUrl)))
            << response.Code;
    }
}

TEST(StartUp, AnAnswerThatDoesNotReadLeavesTheFallbackToo) {
    // Each altered copy is well-formed JSON with one kind of fault, so the refusal comes from the
    // check of its content and not from the parser.
    Json wrongType = FallbackConfiguration();
    wrongType["store"]["default"] = "none";
    Json lacksSections = FallbackConfiguration();
    lacksSections.erase("progress");
    lacksSections.erase("store");
    Json lacksValues = FallbackConfiguration();
    lacksValues["params"].erase("default");
    // The reason in words, never a name from the code.
    const std::vector<std::pair<std::string, std::string>> answers{
        {"{\"ads\":", "cannot be used: parse error at line 1"},
        {"null", "cannot be used: the configuration is null"},
        {"", "(an answer with no body) as json"},
        {"<html><body>Busy, try later</body></html>", "cannot be used: parse error at line 1, column 1"},
        {wrongType.dump(), "cannot be used: expected an array but found string at store.default"},
        {lacksSections.dump(), "cannot be used: the configuration lacks progress, store"},
        {lacksValues.dump(), "cannot be used: the configuration lacks params.default"},
        {"[" + std::string(17 << 20, ' ') + "]", "the answer is larger than 16777216 bytes"}};
    // The last answer is an empty array padded with 17 << 20 = 17,825,792 spaces. It is valid JSON
    // but exceeds the limit of 16,777,216 bytes, so the size is what rejects it.
    for (const auto& [answer, failure] : answers) {
        const auto network = std::make_shared<FakeWebTransport>();
        network->Serve(ServerUrl, answer);
        Game game{Online(network)};
        EXPECT_EQ(StartingCoins(game), FallbackConfiguration()["params"]["default"]["BootstrapSoftValue"]);
        EXPECT_THAT(game.Warnings(),
                    ElementsAre(AllOf(HasSubstr(failure), Not(HasSubstr("std::"))), HasSubstr(ServerUrl)))
            << answer.substr(0, 80);
        if (answer.starts_with("<html>")) KeepShot(game, "start-up-busy-server");
    }
}

TEST(StartUp, WithoutTheStringsTheAlertStillSpeaksAndOffersSupport) {
    const TemporaryFolder assets;
    Game game{Without(assets, "strings/strings-default.json", "HttpException")};
    game.Wait(1);
    // The start stops in the Root scene, so the alert has to work without Core and without the
    // strings file, on texts that do not come from it.
    EXPECT_EQ(Scenes::Active()->Name(), "Root");
    EXPECT_EQ(game.TextOf("LoadingRenderer/Notice"), "加载中...");
    EXPECT_THAT(game.TextOf("SystemAlertOverlay/Message"), StartsWith("Some unexpected error occurred."));
    EXPECT_FALSE(game.IsVisible("SystemAlertOverlay/Action"));

    game.Tap("SystemAlertOverlay/Support");
    // The support link ends with the player's id, so the user must already exist when the start
    // fails this early.
    EXPECT_THAT(game.Devices().OpenedUrls, ElementsAre(EndsWith(game.Resolve<IUserService>().Latest()->Id)));
}

TEST(StartUp, ACoreSceneThatCannotLoadIsUndoneAndShownInTheAlert) {
    const TemporaryFolder assets;
    Game game{Without(assets, "templates/Scenes/Core.json", "Scenes/Core")};
    game.Wait(1);
    EXPECT_THAT(game.TextOf("SystemAlertOverlay/Message"), HasSubstr("ContentError"));
    // Opening a scene holds a lock; a failed opening has to release it, or no later one could
    // begin.
    EXPECT_FALSE(game.Resolve<IScenesService>().IsLocked());
}

TEST(StartUp, TheTransitionOpensANewCoreSceneBehindTheLoadingScreen) {
    Game game;
    const Ref<Scene> first = Scenes::Active();
    const Task<bool> opened =
        OpenOrAlertAsync(game.Resolve<IScenesService>().OpenAsync<TransitionLoader>(WorldContext{}));
    game.WaitUntil([&] {
        // Exactly one of the two holds at every check: the loading screen is up while the task
        // runs, and gone by the time it reports completion.
        EXPECT_NE(opened.IsCompleted(), LoadingRendererBehaviour::Instance()->IsShown());
        return opened.IsCompleted();
    });
    EXPECT_TRUE(opened.Result());
    // The reference turns false once its scene is destroyed, so this shows that the old Core scene
    // is gone and that the active one of the same name is new.
    EXPECT_FALSE(first);
    EXPECT_EQ(Scenes::Active()->Name(), "Core");
    EXPECT_TRUE(LocalStorageService::Instance());
}

TEST(LoadingScreen, TellsWhatIsLoadingAndClosesAnOldAlert) {
    Game game;
    const auto screen = LoadingRendererBehaviour::Instance();
    screen->RequestUpdate();
    game.Wait(1);
    EXPECT_THAT(game.TextOf("SystemAlertOverlay/Message"), HasSubstr("Google Play"));
    game.Tap("SystemAlertOverlay/Action");
    EXPECT_THAT(game.Devices().OpenedUrls, ElementsAre(PublisherSettings::Load().GooglePlayUrl));

    // The alert from RequestUpdate is still open here; enabling the screen has to close it, which
    // the last line of the test checks.
    screen->Enable(nullptr);
    const auto shownFor = [&](const FluentProgress& progress) {
        game.Resolve<ILoadingService>().Report(progress);
        game.Step();
        return game.TextOf("LoadingRenderer/Notice") + " " + game.TextOf("LoadingRenderer/Bar");
    };
    // 0.125 is 12.5 percent and is shown as 12, without the fraction.
    EXPECT_EQ(shownFor({0.125f}), "Loading... 12%");
    // Half of 2,500,000 bytes is 1,250,000, shown as 1.25 MB: a megabyte counts as 1,000,000 bytes
    // here, and trailing zeros are left out.
    EXPECT_EQ(shownFor({0.5f, FluentProgressArgs{ResourceType::Remote, "varada", 2'500'000}.AsArgs()}),
              "Downloading... 1.25 MB/2.5 MB (50%)");
    EXPECT_FALSE(game.IsVisible("SystemAlertOverlay"));
}

}  // namespace
}  // namespace Borea
