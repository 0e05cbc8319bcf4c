/*
 * Drives the developer menu and the save files behind it in a running Game. Tests open the
 * overlay, fetch a tab's view and call its handlers directly, or tap its controls by path; they
 * then read the outcome from the world state, the user's properties or the files in the data
 * folder. Much of it concerns what survives a restart: which settings fall back, and whether an
 * import, a refusal or a reset decides the next start. An accepted import or a reset stops the
 * game, so those tests call Start again before they look at the world.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <chrono>

#include "base/Format.h"
#include "base/Json.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/desktop/DialogFilePicker.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "expeditions/developer/ExpeditionsDeveloperTabView.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/storage/LocalStorageService.h"
#include "model/expeditions/ExpeditionIndex.h"
#include "model/expeditions/ExpeditionLevel.h"
#include "model/params/ParamsSections.h"
#include "model/params/ParamsWrapper.h"
#include "model/quests/Journal.h"
#include "model/user/IUserService.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Languages.h"
#include "support/Shots.h"
#include "support/TemporaryFolder.h"
#include "support/Tuning.h"
#include "ui/developer/CollectablesDeveloperTabView.h"
#include "ui/developer/CommonsDeveloperTabView.h"
#include "ui/developer/DeveloperSettingsOverlay.h"
#include "ui/developer/DeveloperSettingsSliderView.h"
#include "ui/developer/DeveloperSettingsTab.h"
#include "ui/developer/DeveloperSettingsTabs.h"
#include "ui/developer/LocalSnapshotService.h"
#include "ui/developer/SavesDeveloperTabView.h"
#include "ui/developer/UnlocksDeveloperTabView.h"

namespace Borea {
namespace {

using enum CollectableType;

// A free function, so that suites without the DeveloperMenu fixture can use it too. The result is
// read only after the game has been stepped until the task completes, and the extra half second
// lets the menu settle before controls are tapped.
Ref<DeveloperSettingsOverlay> OpenMenu(Game& game) {
    const WorldStore store = Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore();
    const auto opening = game.Resolve<IUiService>().OpenOverlayAsync<DeveloperSettingsOverlay>(store);
    game.WaitUntil([&] { return opening.IsCompleted(); });
    game.Wait(0.5);
    return opening.Result();
}

class DeveloperMenu : public testing::Test {
protected:
    // The qualified name is needed: inside the class, this member hides the free function of the
    // same name.
    Ref<DeveloperSettingsOverlay> OpenMenu() { return Borea::OpenMenu(game); }

    // Opens the menu anew at each call and returns the view even if its tab is not the selected
    // one. A test that taps or looks at controls of another tab has to select that tab first.
    template <class View>
    Ref<View> Tab() {
        return OpenMenu()->FindTabView<View>();
    }

    // Goes through Latest() each time, so a call after a change or a restart does not answer from
    // an older snapshot.
    Shared<DevelopSettings> Settings() const {
        return game.Resolve<IUserService>().Latest()->Properties<Properties>()->DevelopSettings;
    }

    // Walk 4 and run 6 are the speeds that the expected numbers below are multiplied from; three
    // pickaxe levels make 3 the top.
    Game game{Tuned(R"({"character": {"speeds": [{"type": "walk", "value": 4}, {"type": "run", "value": 6}]},
                        "tools": {"pickaxe": [{"level": 1}, {"level": 2}, {"level": 3}]}})")};
};

TEST_F(DeveloperMenu, SpeedsAreStoredClampedAndComeBackAtLaunchUnlessKept) {
    const Shared<DevelopSettings> before = Settings();
    const auto commons = Tab<CommonsDeveloperTabView>();
    // Opening the menu stores every switch with the value it had.
    EXPECT_TRUE(FieldsEqual(*Settings(), *before)) << "opening changed the settings";

    commons->SpeedInputApply("3.5");
    EXPECT_FLOAT_EQ(Settings()->WalkSpeed, 10);  // 4 x 3.5 is over the slider's maximum
    // Running goes the same way: 6 x 3.5 = 21, held to 10.
    EXPECT_FLOAT_EQ(Settings()->RunSpeed, 10);
    commons->SpeedInputApply("fast");
    // Text that is no number leaves the stored speed alone instead of clearing it.
    EXPECT_FLOAT_EQ(Settings()->WalkSpeed, 10);

    game.Restart();
    // The switch for keeping was off, so the launch puts back the tuned walking speed.
    EXPECT_FLOAT_EQ(Settings()->WalkSpeed, 4);

    const auto kept = Tab<CommonsDeveloperTabView>();
    game.ScrollTo("DeveloperSettingsOverlay/KeepAtLaunch/Toggle");
    game.Tap("DeveloperSettingsOverlay/KeepAtLaunch/Toggle");
    kept->SpeedInputApply("2");
    // 4 x 2 = 8 lies below the maximum and apart from the tuned 4, so the value after the restart
    // shows whether it was kept.
    EXPECT_FLOAT_EQ(Settings()->WalkSpeed, 8);
    game.Restart();
    EXPECT_FLOAT_EQ(Settings()->WalkSpeed, 8);
    EXPECT_TRUE(Settings()->SaveCommonsOnBootstrap);
}

TEST_F(DeveloperMenu, AHiddenHudIsBackAfterARestart) {
    const auto menu = OpenMenu();
    game.Tap("DeveloperSettingsOverlay/Hud/Toggle");
    // The menu goes first, as it could otherwise cover Settings itself and make the button
    // untappable whatever the switch did.
    menu->CloseAsync().Forget();
    game.Wait(0.5);
    EXPECT_FALSE(game.CanTap("Settings"));
    game.Restart();
    EXPECT_TRUE(game.CanTap("Settings"));
}

TEST_F(DeveloperMenu, ThePerformanceGraphFollowsItsSwitchAndTimesFramesOnlyWhileShown) {
    constexpr std::string_view Label = "PerfGraph/Safe/Panel/Label";
    OpenMenu();
    EXPECT_FALSE(game.IsVisible(Label));
    EXPECT_FALSE(game.App().IsMeasuringWork());

    game.Tap("DeveloperSettingsOverlay/PerfGraph/Toggle");
    game.Wait(1);
    EXPECT_TRUE(Settings()->PerfGraphEnabled);
    ASSERT_TRUE(game.IsVisible(Label));
    EXPECT_THAT(game.TextOf(Label), testing::AllOf(testing::HasSubstr("fps"), testing::HasSubstr("logic")));
    EXPECT_TRUE(game.App().IsMeasuringWork());
    EXPECT_GT(game.App().Work().Logic, 0);
    KeepShot(game, "perf-graph");

    game.Tap("DeveloperSettingsOverlay/PerfGraph/Toggle");
    game.Step();
    EXPECT_FALSE(game.IsVisible(Label));
    EXPECT_FALSE(game.App().IsMeasuringWork());

    // Like the other switches, it is off again at the next launch.
    game.Tap("DeveloperSettingsOverlay/PerfGraph/Toggle");
    game.Restart();
    EXPECT_FALSE(game.IsVisible(Label));
    EXPECT_FALSE(game.App().IsMeasuringWork());
}

class DeveloperMenuTexts : public testing::TestWithParam<const char*> {};

TEST_P(DeveloperMenuTexts, EveryTabShowsItsControlsWhole) {
    const std::string language = GetParam();
    Game game{InLanguage(language)};
    OpenMenu(game);
    const auto tabs = Scenes::FindComponents<DeveloperSettingsTabs>().at(0);
    // The loop covers only what was created, so a tab that failed to appear would pass unnoticed
    // without this count. Adding a tab means raising it.
    ASSERT_EQ(tabs->CreatedTabs().size(), 7u);
    for (const auto& created : tabs->CreatedTabs()) {
        tabs->OnSelectTabContent(created.Tab.Get());
        game.Wait(0.2);
        // The tab's own name goes into the failure message and, with the language, into the name
        // of the picture, so the runs do not overwrite one another's shots.
        const std::string name = created.TabContent->Owner().Name();
        EXPECT_THAT(game.TextFaults(), testing::IsEmpty()) << name;
        KeepShot(game, "developer-" + name + "-" + language + ".png");
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, DeveloperMenuTexts, testing::ValuesIn(SpokenLanguages));

TEST_F(DeveloperMenu, SliderRangesFollowTheirValues) {
    // The last case is a type without a slider of its own, which must give an empty range of 0 to
    // 0.
    const std::tuple<DevValueType, float, float> cases[] = {{DevValueType::WalkSpeed, 1, 10},
                                                            {DevValueType::BoatSpeed, 1, 20},
                                                            {DevValueType::BoosterSpeedFactor, 1, 3},
                                                            {DevValueType::None, 0, 0}};
    for (const auto& [type, min, max] : cases) {
        EXPECT_EQ(DeveloperSettingsSliderView::GetMinValue(type), min) << NameOf(type);
        EXPECT_EQ(DeveloperSettingsSliderView::GetMaxValue(type), max) << NameOf(type);
    }
    EXPECT_EQ(DeveloperSettingsSliderView::TitleOf(DevValueType::WalkSpeed), "Walk Speed:");
}

TEST_F(DeveloperMenu, FillAndEmptyReachEveryInventory) {
    const auto collectables = Tab<CollectablesDeveloperTabView>();
    collectables->OnSetFullCollectables();
    // Full is 10,000 of each.
    EXPECT_EQ(game.Held(Wood), 10'000);
    EXPECT_EQ(game.Held(Soft), 10'000);
    collectables->OnRemoveCollectable(Collectable{Wood, 20000});
    EXPECT_EQ(game.Held(Wood), 0);
    collectables->OnSetEmptyCollectables();
    EXPECT_EQ(game.Held(Soft), 0);
    // The world and the character each hold a list of their own, and emptying just one would leave
    // amounts in the other.
    EXPECT_TRUE(All(game.State()->Collectables, [](const auto& each) { return each->Amount == 0; }));
    EXPECT_TRUE(All(game.State()->Character->Collectables, [](const auto& each) { return each->Amount == 0; }));
}

TEST_F(DeveloperMenu, ThePickaxeComesAtLevelOneAndThenRisesToTheTop) {
    game.RestartWith([](World::Builder& world) {
        Character::Builder character{*world.Character};
        // Without tools the first upgrade has to hand over the pickaxe rather than raise it.
        character.Tools = {};
        world.Character = character.Build();
    });
    const auto unlocks = Tab<UnlocksDeveloperTabView>();
    unlocks->OnPickaxeUpgrade();
    EXPECT_EQ(game.State()->Character->ToolLevel(ToolType::Pickaxe), 1);
    EXPECT_TRUE(game.State()->Character->HasTool(ToolType::Pickaxe));
    // Four more clicks on three levels: to 2, to 3, and then two that change nothing, as 3 is the
    // top.
    for (int click = 0; click < 4; ++click) unlocks->OnPickaxeUpgrade();
    EXPECT_EQ(game.State()->Character->ToolLevel(ToolType::Pickaxe), 3);

    // The level picker was filled at level 1; opened now, it marks and shows level 3.
    game.Tap("DeveloperSettingsOverlay/TabBar/Unlocks");
    game.ScrollTo("DeveloperSettingsOverlay/PickaxeLevel/Choice");
    game.Tap("DeveloperSettingsOverlay/PickaxeLevel/Choice");
    EXPECT_TRUE(game.IsVisible("DeveloperSettingsOverlay/PickaxeLevel/Choice/3/Mark"));
    EXPECT_FALSE(game.IsVisible("DeveloperSettingsOverlay/PickaxeLevel/Choice/1/Mark"));
}

TEST_F(DeveloperMenu, UnlockedBuildingsStandAndTheBonfireBurns) {
    const auto unlocks = Tab<UnlocksDeveloperTabView>();
    unlocks->OnUnlockBuildings().Forget();
    game.Wait(3);
    const auto& buildings = game.State()->Buildings;
    ASSERT_FALSE(buildings.empty());
    for (const auto& building : buildings) {
        EXPECT_NE(building->State, BuildingState::Locked) << building->Id;
        if (building->Type == BuildingType::Bonfire) EXPECT_EQ(building->State, BuildingState::Active);
    }
}

TEST(DeveloperExpeditions, CompletingThemUnlocksEveryLocalityAndCompletesItsLevels) {
    // One locality lists its levels as 3, 1, 2, so completing them cannot depend on finding them
    // sorted. The other also has a level 1, which the comparison of localities in the loop below
    // keeps apart.
    Game game{Tuned(R"({"expeditions": {
        "values": [{"locality": "foreststeams"}, {"locality": "mines"}],
        "levels": [{"locality": "foreststeams", "level": 3}, {"locality": "foreststeams", "level": 1},
                   {"locality": "foreststeams", "level": 2}, {"locality": "mines", "level": 1}]}})")};
    const WorldStore store = Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore();
    const auto opening = game.Resolve<IUiService>().OpenOverlayAsync<DeveloperSettingsOverlay>(store);
    game.WaitUntil([&] { return opening.IsCompleted(); });
    const auto& section = *game.Resolve<IParamsService>().Current<ParamsWrapper>()->Expeditions;
    ASSERT_FALSE(section.Values.empty());
    opening.Result()->FindTabView<ExpeditionsDeveloperTabView>()->OnCompleteExpeditionsLevels().Forget();
    game.Step(2);
    const auto expeditions = game.Resolve<IUserService>().Latest()->Properties<Properties>()->Expeditions;
    for (const auto& value : section.Values) {
        const auto held = FirstOrDefault(expeditions, Where(&ExpeditionIndex::Locality, value->Locality));
        ASSERT_TRUE(held) << NameOf(value->Locality);
        for (const auto& level : section.Levels) {
            if (level->Locality != value->Locality) continue;
            const auto index = FirstOrDefault(held->Levels, Where(&ExpeditionLevelIndex::Level, level->Level));
            ASSERT_TRUE(index) << NameOf(value->Locality) << " " << level->Level;
            EXPECT_EQ(index->State, ExpeditionLevelState::Completed) << NameOf(value->Locality) << " " << level->Level;
        }
    }
}

TEST(DeveloperQuests, AChosenQuestBecomesTheActiveOneAndASkipMovesOn) {
    Game game{{.QuestLine = true}};
    const auto& quests = game.Resolve<IParamsService>().Current<ParamsWrapper>()->Progress->Quests;
    // The test uses the quests at index 2 and 3, so at least four are needed.
    ASSERT_GE(quests.Count(), 4);
    const WorldStore store = Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore();
    const auto opening = game.Resolve<IUiService>().OpenOverlayAsync<DeveloperSettingsOverlay>(store);
    game.WaitUntil([&] { return opening.IsCompleted(); });
    const auto unlocks = opening.Result()->FindTabView<UnlocksDeveloperTabView>();
    unlocks->OnSelectQuest({.Text = quests[2]->Id});
    EXPECT_EQ(game.State()->Journal->ActiveQuestId, quests[2]->Id);
    // An unknown id is ignored: the quest chosen before remains active.
    unlocks->OnSelectQuest({.Text = "no-such-quest"});
    EXPECT_EQ(game.State()->Journal->ActiveQuestId, quests[2]->Id);
    unlocks->OnSkipQuest();
    game.Wait(1);
    const Shared<Journal> journal = game.State()->Journal;
    // Skipping goes on to the following quest; a journal that has come to its end is accepted as
    // well.
    EXPECT_TRUE(journal->ActiveQuestId == quests[3]->Id || journal->State == JournalState::Complete);
}

class SavesTab : public DeveloperMenu {
protected:
    // Export and import share this path inside the game's own data folder. Setting ChosenFile to
    // it makes it the player's answer to the file picker.
    std::filesystem::path File() const { return game.DataFolder() / "exported.json"; }
};

TEST_F(SavesTab, TheImportedSaveIsTheOneThatTheNextStartPlays) {
    Give(game, Wood, 7);
    game.Devices().ChosenFile = File();
    Tab<SavesDeveloperTabView>()->OnShareProgress().Forget();
    game.Wait(0.5);
    ASSERT_TRUE(std::filesystem::exists(File()));
    EXPECT_THAT(Engine::Files::Read(File()), testing::HasSubstr("worlds_impl"));

    Give(game, Wood, 50);  // played on after the export
    Tab<SavesDeveloperTabView>()->OnSetupProgress().Forget();
    game.Step(3);
    // An accepted import stops the game instead of swapping the world under it. Start then reads
    // the imported save with its 7 wood, not the 57 held when the import began.
    ASSERT_FALSE(game.IsRunning());
    game.Start();
    EXPECT_EQ(game.Held(Wood), 7);
}

TEST_F(SavesTab, AnUnreadableFileIsRefusedAndTheGameGoesOn) {
    Give(game, Wood, 7);
    Engine::Files::Write(File(), "{ not a save");
    game.Devices().ChosenFile = File();
    // The tab says why, not only the log.
    const Ref<SavesDeveloperTabView> tab = Tab<SavesDeveloperTabView>();
    tab->OnSetupProgress().Forget();
    game.Step(3);
    EXPECT_TRUE(game.IsRunning());
    Ref<Text> note;
    // Hidden texts are searched as well, so a note that was never switched on is still found and
    // fails on ActiveSelf. IsVisible would not do yet, since the Saves tab is selected only
    // further down.
    for (const Ref<Text>& text : tab->Owner().GetComponentsInChildren<Text>(Inactive::Include)) {
        if (text->Owner().Name() == "Note") note = text;
    }
    ASSERT_TRUE(note);
    EXPECT_TRUE(note->Owner().ActiveSelf());
    EXPECT_THAT(note->Shown(), testing::StartsWith("exported.json is not a saved game: "));
    game.Tap("TabBar/Saves");
    game.Wait(0.5);
    EXPECT_TRUE(game.IsVisible("Note"));
    KeepShot(game, "import-refused");
    // Starting from true makes the check strict: a callback that never comes fails it just as a
    // reported success does.
    bool imported = true;
    game.Resolve<ISnapshotService>().Load(LocalStorageService::ContentKey,
                                          [&](bool result, const std::string&) { imported = result; });
    game.Step(2);
    EXPECT_FALSE(imported);
    EXPECT_TRUE(game.IsRunning());
    game.Restart();
    EXPECT_EQ(game.Held(Wood), 7);

    // Cancelling the picker is no import either.
    game.Devices().ChosenFile.reset();
    imported = true;
    game.Resolve<ISnapshotService>().Load(LocalStorageService::ContentKey,
                                          [&](bool result, const std::string&) { imported = result; });
    game.Step(2);
    EXPECT_FALSE(imported);
}

TEST_F(SavesTab, OnlyAFileThatReadsWholeAsAGameIsImported) {
    Give(game, Wood, 7);
    game.Restart();
    const std::string noGame =
        R"({"$type":"System.Collections.Generic.Dictionary`2[[System.String, mscorlib],[System.Object, mscorlib]], mscorlib","tarnis.settings.music":false})";
    const std::string blob = game.App().Instance<Preferences>().GetString(LocalStorageService::ContentKey);
    // The texts go from no content to nearly right: an empty file, an object without entries,
    // settings with no game in them, and a real save with one key or one type name changed. If a
    // replacement found nothing to change, the text would stay a valid save and its import would
    // fail the test.
    const std::vector<std::string> refused{"", "{}", noGame, Replace(blob, "\"journal\"", "\"diary\""),
                                           Replace(blob, "Borea.Models.Journal,", "Borea.Models.Snowball,")};
    for (const std::string& text : refused) {
        SCOPED_TRACE(text.substr(0, 80));
        Engine::Files::Write(File(), text);
        game.Devices().ChosenFile = File();
        bool imported = true;
        game.Resolve<ISnapshotService>().Load(LocalStorageService::ContentKey,
                                              [&](bool result, const std::string&) { imported = result; });
        game.Step(2);
        EXPECT_FALSE(imported);
    }
    game.Restart();
    EXPECT_EQ(game.Held(Wood), 7);
    // A refusal must not set the present save aside either; that file belongs to an import that
    // went through.
    EXPECT_FALSE(std::filesystem::exists(game.DataFolder() / "prefs.json.replaced-1"));
}

TEST_F(SavesTab, TheSaveThatAnImportReplacesIsKeptBesideIt) {
    Give(game, Wood, 7);
    game.Devices().ChosenFile = File();
    Tab<SavesDeveloperTabView>()->OnShareProgress().Forget();
    game.Wait(0.5);
    Give(game, Wood, 50);
    Tab<SavesDeveloperTabView>()->OnSetupProgress().Forget();
    game.Step(3);
    ASSERT_FALSE(game.IsRunning());
    // The replaced save is a preferences file whose entry is itself JSON held in a string, so the
    // amount is looked for as text. It is 7 + 50 = 57, the state at the import and not at the
    // export.
    const Json kept = ParseJson(Engine::Files::Read(game.DataFolder() / "prefs.json.replaced-1"));
    EXPECT_THAT(kept[LocalStorageService::ContentKey].get<std::string>(), testing::HasSubstr("\"amount\":57"));
    game.Start();
    EXPECT_EQ(game.Held(Wood), 7);
}

TEST_F(SavesTab, ResetStartsAsOnTheFirstLaunch) {
    Give(game, Wood, 7);
    // Copied before the reset for comparison: a different id afterwards shows that the user was
    // created anew, not merely emptied of goods.
    const std::string userId = game.Resolve<IUserService>().Latest()->Id;
    Tab<SavesDeveloperTabView>()->OnResetProgress();
    game.Step(2);
    ASSERT_FALSE(game.IsRunning());
    game.Start();
    EXPECT_EQ(game.Held(Wood), 0);
    EXPECT_NE(game.Resolve<IUserService>().Latest()->Id, userId);
}

TEST(SaveFiles, WithoutAFileDialogNothingMovesAndTheLogSaysWhy) {
    GameOptions options;
    options.BeforeStart = [](Engine::Application& app) {
        app.Provide<Engine::IFilePicker>(std::make_shared<Engine::DialogFilePicker>("/nonexistent/file-dialog"));
    };
    Game game{options};
    Give(game, CollectableType::Wood, 7);
    auto& snapshots = game.Resolve<ISnapshotService>();
    // Optional, to tell an answer of false from no answer yet; the wait below needs the
    // difference.
    std::optional<bool> imported;
    snapshots.Load(LocalStorageService::ContentKey, [&](bool result, const std::string&) { imported = result; });
    game.WaitUntil([&] { return imported.has_value(); });
    EXPECT_FALSE(*imported);
    snapshots.Save(LocalStorageService::ContentKey, "full-progress");
    game.Wait(1);
    EXPECT_TRUE(game.IsRunning());
    EXPECT_TRUE(
        Any(game.Warnings(), [](const std::string& line) { return line.find("file-dialog") != std::string::npos; }));
    game.Restart();
    EXPECT_EQ(game.Held(CollectableType::Wood), 7);
}

// The player may choose any place for the export, but only a regular file is written there: a pipe that nothing reads
// or a device ends the export at once with the reason, and the game plays on.
TEST(SaveFiles, AnExportToAPipeOrADeviceEndsAtOnceAndTheGamePlaysOn) {
    namespace fs = std::filesystem;
    const Base::TemporaryFolder chosen;
    // Opening a pipe for writing normally blocks until someone reads from it, which would hold up
    // the game.
    ASSERT_EQ(mkfifo((chosen / "pipe.json").c_str(), 0600), 0);
    GameOptions options;
    options.BeforeStart = [&](Engine::Application& app) {
        app.Provide<Engine::IFilePicker>(std::make_shared<Engine::DialogFilePicker>(chosen / "dialog"));
    };
    Game game{options};
    auto& snapshots = game.Resolve<ISnapshotService>();
    for (const fs::path& target : {chosen / "pipe.json", fs::path("/dev/null")}) {
        SCOPED_TRACE(target);
        // The dialog answers with the place that the player chose.
        Engine::Files::Write(chosen / "dialog", fmt::format("#!/bin/sh\necho '{}'\n", target.string()));
        // The file is run as a program, so it needs the right to execute. The picker's path stays
        // the same and only the script behind it changes from pass to pass.
        fs::permissions(chosen / "dialog", fs::perms::owner_all);
        Give(game, CollectableType::Wood, 7);
        const std::size_t warned = game.Warnings().size();
        // The warning must carry the path of the target, so the one about the pipe cannot satisfy
        // the pass for the device.
        const auto refused = [&] {
            return Any(game.Warnings(), [&](const std::string& line) {
                return line.find(target.string() + ": ") != std::string::npos &&
                       line.find("not a regular file") != std::string::npos;
            });
        };
        const auto started = std::chrono::steady_clock::now();
        snapshots.Save(LocalStorageService::ContentKey, "full-progress");
        game.WaitUntil(refused, 10);
        EXPECT_TRUE(refused()) << "the reason is told";
        // steady_clock measures real time, not the game's, so a write that blocked for a while is
        // noticed even if it ended by itself.
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
        EXPECT_GT(game.Warnings().size(), warned);
        EXPECT_TRUE(game.IsRunning());
    }
    EXPECT_TRUE(fs::is_fifo(chosen / "pipe.json")) << "left as it was";
    game.Restart();
    EXPECT_EQ(game.Held(CollectableType::Wood), 14);
}

TEST(SaveFiles, AreNamedAfterTheQuestAndKeepToTheirFolder) {
    Game game{{.QuestLine = true}};
    const auto& snapshots = dynamic_cast<LocalSnapshotService&>(game.Resolve<ISnapshotService>());
    const auto& quests = game.Resolve<IParamsService>().Current<ParamsWrapper>()->Progress->Quests;
    ASSERT_GE(quests.Count(), 2);
    const std::string version = game.App().Instance<Engine::PlatformFacts>().Version;
    const std::string second = quests[1]->Id;
    // The stems are made of index, id, version and platform. The index counts from 0, so the
    // second quest gets 1; an empty id takes the number of quests instead, and an id not on the
    // list goes without an index. In the last case the two .. and the two slashes in front turn
    // into four underscores, which leaves no step up to a parent folder.
    const std::pair<std::string, std::string> cases[] = {
        {second, "1-" + second + "-" + version + "-android"},
        {"", ToText(quests.Count()) + "--" + version + "-android"},
        {"gone", "gone-" + version + "-android"},
        {"../../up/and/away", "____up_and_away-" + version + "-android"}};
    for (const auto& [questId, stem] : cases) EXPECT_EQ(snapshots.GetFileName(questId), stem) << questId;
}

}  // namespace
}  // namespace Borea
