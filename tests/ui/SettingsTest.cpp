/*
 * Drives the settings screen and those reached from it, mostly by taps on named paths, and checks
 * what the game keeps and says: language, music, the gate to the developer menu, and the status
 * line. Choosing another language quits the game, so those tests tap, step, see that it has
 * stopped, call Start and then read the settings again. Pauses follow the taps that open a screen,
 * since the next tap or reading depends on it being there. The helpers hold the shared steps, and
 * the list of languages to expect is read from the content folder.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "engine/platform/Files.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/settings/ISettingsService.h"
#include "model/params/BaseValuesWrapper.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "sdk/purchasing/PurchasingScript.h"
#include "support/Languages.h"
#include "support/Shots.h"
#include "support/TemporaryFolder.h"
#include "support/Tuning.h"
#include "ui/alerts/BlockingLoadingOverlay.h"
#include "ui/developer/DeveloperSettingsOverlay.h"
#include "ui/developer/PasswordOverlay.h"
#include "ui/settings/SettingsOverlay.h"

namespace Borea {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

// Searches the service's list of overlays instead of asking what is visible, so a screen covered
// by another still counts as open.
template <class Overlay>
bool IsOpen(Game& game) {
    for (const auto& overlay : game.Resolve<IUiService>().Overlays()) {
        if (overlay.As<Overlay>()) return true;
    }
    return false;
}

// The pause is the gap between taps. At the default of 0.3 seconds the header's counter keeps
// running from tap to tap, while the gate's test shows that a gap of 2 seconds lets it run out.
void TapHeader(Game& game, int times, double pause = 0.3) {
    for (int tap = 0; tap < times; ++tap) {
        game.Tap("SettingsOverlay/Header");
        game.Wait(pause);
    }
}

TEST(Settings, MusicOffAndFrenchSurviveTheQuitThatTheLanguageChoiceMakes) {
    Game game;
    // Kept to show that the restart comes back to the same world and not to a new one.
    const std::string worldId = game.State()->Id;
    game.Tap("Settings");
    game.Wait(0.3);
    game.Tap("SettingsOverlay/Music/Toggle");
    EXPECT_FALSE(game.Resolve<ISettingsService>().MusicEnabled());
    EXPECT_EQ(game.TextOf("SettingsOverlay/Language/Choose"), "ENGLISH");

    game.Tap("SettingsOverlay/Language/Choose");
    game.Wait(0.3);
    game.Tap("LanguageOverlay/Fr");
    game.Step(2);
    // An assertion that ends the test, since what follows is about a second run and means nothing
    // while the first still goes on.
    ASSERT_FALSE(game.IsRunning());

    game.Start();
    // The service is resolved again after Start, so the value is the one that the new run holds.
    EXPECT_EQ(game.Resolve<ISettingsService>().Locale(), LocaleType::Fr);
    EXPECT_FALSE(game.Resolve<ISettingsService>().MusicEnabled());
    EXPECT_EQ(game.State()->Id, worldId);
    game.Tap("Settings");
    game.Wait(0.3);
    EXPECT_EQ(game.TextOf("SettingsOverlay/Title"), "PARAMÈTRES");
    EXPECT_EQ(game.TextOf("SettingsOverlay/Language/Choose"), "FRANÇAIS");
    EXPECT_THAT(game.TextFaults(), testing::IsEmpty());
}

// The button names the language that the game's texts are shown in, the device's when none was chosen.
TEST(Settings, TheLanguageButtonNamesTheLanguageOfTheDevice) {
    // The device's codes are not the game's own: "ja" and "de" here belong to the buttons "Jp" and
    // "Ge". The first pair is spelled out because the list's type is deduced from it, and the bare
    // braces then follow that type.
    for (const auto& [device, name] :
         {std::pair{"ja", "日本語"}, {"uk", "УКРАЇНСЬКА"}, {"pl", "POLSKI"}, {"de", "DEUTSCH"}}) {
        Game game{InLanguage(device)};
        game.Tap("Settings");
        game.Wait(0.3);
        EXPECT_EQ(game.TextOf("SettingsOverlay/Language/Choose"), name) << device;
        EXPECT_THAT(game.TextFaults(), testing::IsEmpty()) << device;
    }
}

/// The codes of the languages whose texts the game ships, as its folders of strings name them.
std::vector<std::string> ShippedLanguages() {
    std::vector<std::string> codes;
    // The iterator throws when the folder is missing, so a wrong path can't pass for an empty
    // list.
    for (const auto& entry : std::filesystem::directory_iterator(BOREA_TESTS_DIR "/../content/strings")) {
        if (entry.is_directory()) codes.push_back(entry.path().filename().string());
    }
    // Directory entries come in no set order. Sorting gives the callers the same order on every
    // machine.
    std::ranges::sort(codes);
    return codes;
}

/// A language's button on the language screen is named by its code, "Jp" for "jp".
std::string ButtonOf(std::string code) {
    // toupper is undefined for negative values, which a plain char may hold, hence the cast to
    // unsigned char first. The code is taken by value, so the caller's string stays as it was.
    code[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(code[0])));
    return "LanguageOverlay/" + code;
}

// Starts from the game's main view, where the Settings button can be tapped, and leaves the
// language screen open on top of the settings.
void OpenLanguageScreen(Game& game) {
    game.Tap("Settings");
    game.Wait(0.3);
    game.Tap("SettingsOverlay/Language/Choose");
    game.Wait(0.3);
}

/// Every language shipped can be chosen, and only the one in use is marked, by the tick before its name.
void ExpectEveryLanguageOffered(Game& game, const std::string& inUse) {
    const std::vector<std::string> codes = ShippedLanguages();
    // The loop below goes by the folders, so a language without one would be skipped in silence if
    // the counts weren't compared first. The assertion returns from this helper alone; the calling
    // test goes on.
    ASSERT_EQ(codes.size(), SpokenLanguages.size());
    for (const std::string& code : codes) {
        EXPECT_TRUE(game.CanTap(ButtonOf(code))) << code;
        // Compares both ways: with "pl" in use, the tick must show on Pl and be hidden on the
        // others, so a second tick fails just as a missing one does.
        EXPECT_EQ(game.IsVisible(ButtonOf(code) + "/Icon"), code == inUse) << code << " with " << inUse << " in use";
    }
    EXPECT_THAT(game.TextFaults(), testing::IsEmpty());
}

// A language that came from the device and was left for another can be chosen again.
TEST(Settings, TheLanguageScreenOffersEveryLanguageInItsOwnNameAndTakesBackOneThatWasLeft) {
    Game game{InLanguage("pl")};
    OpenLanguageScreen(game);
    ExpectEveryLanguageOffered(game, "pl");
    for (const auto& [code, name] :
         {std::pair{"jp", "日本語"}, {"uk", "УКРАЇНСЬКА"}, {"pl", "POLSKI"}, {"ru", "РУССКИЙ"}}) {
        EXPECT_EQ(game.TextOf(ButtonOf(code) + "/Label"), name);
    }

    game.Tap(ButtonOf("en"));
    game.Step(2);
    ASSERT_FALSE(game.IsRunning());
    game.Start();
    EXPECT_EQ(game.Resolve<ISettingsService>().Locale(), LocaleType::En);
    OpenLanguageScreen(game);
    ExpectEveryLanguageOffered(game, "en");

    game.Tap(ButtonOf("pl"));
    game.Step(2);
    ASSERT_FALSE(game.IsRunning());
    game.Start();
    EXPECT_EQ(game.Resolve<ISettingsService>().Locale(), LocaleType::Pl);
    // The steps of OpenLanguageScreen are written out here because the button's text is read
    // between them.
    game.Tap("Settings");
    game.Wait(0.3);
    EXPECT_EQ(game.TextOf("SettingsOverlay/Language/Choose"), "POLSKI");
    game.Tap("SettingsOverlay/Language/Choose");
    game.Wait(0.3);
    ExpectEveryLanguageOffered(game, "pl");
}

// Each of the ten languages is offered by its own name, and its button puts the game in it, after the quit it asks for.
TEST(Settings, EachLanguageButtonPutsTheGameInThatLanguage) {
    // Button is the last part of the button's path, Name the language's own name for itself, and
    // Settings the title that the settings screen must carry once the language is in use.
    struct Language {
        std::string Button, Name, Settings;
        LocaleType Locale;
    };
    // Each a language other than the one before; the game begins in English.
    const Language languages[] = {
        {"Fr", "FRANÇAIS", "PARAMÈTRES", LocaleType::Fr},
        {"Ge", "DEUTSCH", "EINSTELLUNGEN", LocaleType::Ge},
        {"It", "ITALIANO", "IMPOSTAZIONI", LocaleType::It},
        {"Es", "ESPAÑOL", "AJUSTES", LocaleType::Es},
        {"Pt", "PORTUGUÊS", "CONFIGURAÇÕES", LocaleType::Pt},
        {"Ru", "РУССКИЙ", "НАСТРОЙКИ", LocaleType::Ru},
        {"Jp", "日本語", "設定", LocaleType::Jp},
        {"Uk", "УКРАЇНСЬКА", "НАЛАШТУВАННЯ", LocaleType::Uk},
        {"Pl", "POLSKI", "USTAWIENIA", LocaleType::Pl},
        {"En", "ENGLISH", "SETTINGS", LocaleType::En},
    };
    Game game;
    OpenLanguageScreen(game);
    // A round begins on the language screen and ends by opening it again for the next. The quit
    // closes what was open, so the way back leads through the settings each time.
    for (const Language& language : languages) {
        // Puts the language's name into the failures of this round, which would otherwise point to
        // lines shared by ten rounds.
        SCOPED_TRACE(language.Name);
        EXPECT_EQ(game.TextOf("LanguageOverlay/" + language.Button + "/Label"), language.Name);
        game.Tap("LanguageOverlay/" + language.Button);
        game.Step(2);
        ASSERT_FALSE(game.IsRunning()) << "the button did not take the language";
        game.Start();
        EXPECT_EQ(game.Resolve<ISettingsService>().Locale(), language.Locale);
        game.Tap("Settings");
        game.Wait(0.3);
        EXPECT_EQ(game.TextOf("SettingsOverlay/Title"), language.Settings);
        EXPECT_EQ(game.TextOf("SettingsOverlay/Language/Choose"), language.Name);
        game.Tap("SettingsOverlay/Language/Choose");
        game.Wait(0.3);
    }
}

TEST(Settings, TheVersionRowNamesTheEnvironmentTheGroupAndTheQuality) {
    Game game;
    game.Tap("Settings");
    game.Wait(0.3);
    const std::string version = game.TextOf("SettingsOverlay/Version");
    // Neither the group nor the quality is pinned to one value: the group's name may be anything
    // after the prefix, and one of three qualities must follow.
    EXPECT_THAT(version, HasSubstr("-master+group."));
    EXPECT_THAT(version, testing::AnyOf(HasSubstr(".low"), HasSubstr(".medium"), HasSubstr(".high")));
    // Outside the developer environment there is neither the social panel nor the developer button.
    EXPECT_FALSE(game.IsVisible("SettingsOverlay/Social"));
    EXPECT_FALSE(game.IsVisible("SettingsOverlay/Develop"));

    game.Tap("SettingsOverlay/Player/Copy");
    EXPECT_THAT(game.Devices().Clipboard, HasSubstr(game.Resolve<IUserService>().Latest()->Id));
    game.Tap("SettingsOverlay/Privacy");
    EXPECT_EQ(game.Devices().OpenedUrls.size(), 1u);
}

TEST(Settings, TheCodeScreenOpensOnTheThirteenthQuickTapOnlyWhenTheGateIsOpen) {
    Game shut;
    shut.Tap("Settings");
    shut.Wait(0.3);
    // One tap more than an open gate asks for, so a shut gate is shown to ignore the count and not
    // merely to need another tap.
    TapHeader(shut, 14);
    EXPECT_FALSE(IsOpen<PasswordOverlay>(shut));
    // Both games live until the end of the test, so the first is quit before the second is built.
    shut.Quit();

    Game game{Tuned(R"({"params": {"default": {"SettingsSubwayEnabled": true, "SettingsSubway": "Birch7"}}})")};
    game.Tap("Settings");
    game.Wait(0.3);
    TapHeader(game, 12);
    game.Wait(2);  // the counter runs out
    // That makes 24 taps with the code screen still closed, which shows that the pause set the
    // count back to zero. The single tap after these is the thirteenth of the new count.
    TapHeader(game, 12);
    EXPECT_FALSE(IsOpen<PasswordOverlay>(game));
    TapHeader(game, 1);
    ASSERT_TRUE(IsOpen<PasswordOverlay>(game));

    game.Tap("PasswordOverlay/Code");
    // Differs from "Birch7" in the case of one letter, which must be enough to be refused.
    game.Type("birch7");
    game.Tap("PasswordOverlay/Apply");
    game.Wait(0.3);
    EXPECT_TRUE(game.IsVisible("PasswordOverlay/Wrong"));
    EXPECT_FALSE(IsOpen<DeveloperSettingsOverlay>(game));

    game.Tap("PasswordOverlay/Code");
    // Going back to the field takes the notice away before anything new is typed.
    EXPECT_FALSE(game.IsVisible("PasswordOverlay/Wrong"));
    // The refused code stays in the field. Six presses clear its six characters; without them the
    // next entry would read "birch7Birch7".
    for (int erase = 0; erase < 6; ++erase) game.PressKey(Engine::Key::Backspace);
    game.Type("Birch7");
    game.Tap("PasswordOverlay/Apply");
    game.Wait(0.5);
    EXPECT_FALSE(IsOpen<PasswordOverlay>(game));
    EXPECT_TRUE(IsOpen<DeveloperSettingsOverlay>(game));
    // The menu takes the settings screen's place.
    EXPECT_FALSE(IsOpen<SettingsOverlay>(game));
}

TEST(Settings, AFailedRestoreStillLiftsTheWaitingScreen) {
    Game game;
    // The failure is planted, and its error announced as expected, before anything runs that could
    // meet it.
    game.App().Instance<PurchasingScript>().RestoreFailure = "no account";
    game.ExpectError("no account");
    game.Tap("Settings");
    game.Wait(0.3);
    Ref<SettingsOverlay> settings;
    for (const auto& overlay : game.Resolve<IUiService>().Overlays()) {
        if (const auto found = overlay.As<SettingsOverlay>()) settings = found;
    }
    // Guards the call below, which goes through this reference.
    ASSERT_TRUE(settings);
    // The handler is called directly, and Forget lets its task run on while the test moves the
    // game's time forward.
    settings->OnRestorePurchasesClick().Forget();
    game.Wait(0.5);
    // Half a second in, the restore must still be under way with the waiting screen up; five
    // seconds later that screen must be gone. A failure that skipped the closing would leave the
    // settings out of reach, which CanTap checks.
    EXPECT_TRUE(IsOpen<BlockingLoadingOverlay>(game));
    game.Wait(5);
    EXPECT_FALSE(IsOpen<BlockingLoadingOverlay>(game));
    EXPECT_TRUE(game.CanTap("SettingsOverlay/Close"));
    EXPECT_EQ(game.TextOf("SettingsOverlay/Status"),
              "The store could not restore your purchases. Please try again later.");
}

// The store that the game runs with can give purchases back, so the row shows off Apple's platforms too.
TEST(Settings, EachButtonSaysWhatBecameOfItsTap) {
    Game game;
    game.Tap("Settings");
    game.Wait(0.3);
    EXPECT_FALSE(game.IsVisible("SettingsOverlay/Status"));
    // Taps, waits long enough for slow work such as the restore, then reads the status line. The
    // buttons share that line, so a tap has to replace what the one before it left there.
    const auto said = [&](const std::string& button) {
        game.Tap("SettingsOverlay/" + button);
        game.Wait(5);
        return game.TextOf("SettingsOverlay/Status");
    };
    ASSERT_TRUE(game.CanTap("SettingsOverlay/Restore"));
    EXPECT_EQ(said("Restore"), "Your purchases are restored.");

    EXPECT_EQ(said("Player/Copy"), "Your player ID is copied.");
    EXPECT_THAT(game.Devices().Clipboard, HasSubstr(game.Resolve<IUserService>().Latest()->Id));
    EXPECT_EQ(said("Privacy"), "The page opens in your browser.");
    EXPECT_EQ(said("Support"), "The page opens in your browser.");
    // Privacy and Support leave the same words, so the text alone wouldn't show that the second
    // tap did anything. The count of two does.
    EXPECT_EQ(game.Devices().OpenedUrls.size(), 2);
    EXPECT_EQ(said("Consent"), "Your consent is withdrawn. Adverts are no longer chosen for you.");

    game.Devices().IsBrowserMissing = true;
    // The text is matched up to the start of the address. The space before it is a no-break one,
    // and a plain space here would not match.
    EXPECT_THAT(said("Privacy"), StartsWith("No browser could open the page. Its address is copied:\u00A0http"));
    EXPECT_THAT(game.Devices().Clipboard, StartsWith("http"));
    EXPECT_EQ(said("Support"), "No browser could open the support page.");
    // Now both ways out are gone. The address can't be copied either, so the message has to show
    // it without claiming a copy.
    game.Devices().IsClipboardMissing = true;
    EXPECT_THAT(said("Privacy"), StartsWith("No browser could open the page:\u00A0http"));
    EXPECT_EQ(said("Player/Copy"), "The ID could not be copied. It is shown above.");
    EXPECT_TRUE(game.IsVisible("SettingsOverlay/Status"));
    KeepShot(game, "settings-said");
}

TEST(Settings, AConfigurationOfOnesOwnOpensTheGate) {
    // Declared before the game, so it is destroyed after it and outlives the run that reads the
    // file.
    const TemporaryFolder folder;
    Json params = ParseJson(Engine::Files::Read(Engine::Files::AssetFolder() / "settings/params-fallback.json"));
    // Checks that the fallback keeps the gate shut and carries no code, so that the two values set
    // below are what opens it.
    EXPECT_FALSE(params["params"]["default"]["SettingsSubwayEnabled"].get<bool>());
    EXPECT_FALSE(params["params"]["default"].contains("SettingsSubway"));
    params["params"]["default"]["SettingsSubwayEnabled"] = true;
    params["params"]["default"]["SettingsSubway"] = "pine";
    // Written before the game is built, because the launch options already point to this file.
    Engine::Files::Write(folder / "params.json", params.dump());
    GameOptions options;
    options.Launch.ParamsUrl = "file://" + (folder / "params.json").string();
    Game game{options};
    const auto& values = *game.Resolve<IParamsService>().Current<ParamsWrapper>()->Values->Default;
    EXPECT_TRUE(values.SettingsSubwayEnabled);
    EXPECT_EQ(values.SettingsSubway, "pine");
}

TEST(Settings, AnUnsetCodeNeverMatches) {
    // Plain equality would call these two equal. An unset code must match nothing, not even an
    // empty entry, or the screen would open to a player who typed nothing.
    EXPECT_FALSE(PasswordOverlay::Matches("", ""));
    EXPECT_FALSE(PasswordOverlay::Matches("x", ""));
    EXPECT_FALSE(PasswordOverlay::Matches("CODE", "code"));
    EXPECT_TRUE(PasswordOverlay::Matches("code", "code"));
}

}  // namespace
}  // namespace Borea
