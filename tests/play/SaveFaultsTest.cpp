// One save of the running game, interrupted at each of its file operations in turn, in each of the ways of
// `TearingFiles`: the operation fails, the game stops dead right after it, a write is torn as the game stops, a write
// keeps half and says it kept all, a sync or a rename is done and says it failed. Each time no saved file is left torn,
// the next start plays the old save or the new one, never a new game, and no file is lost or set aside.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <set>

#include "base/Json.h"
#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/Files.h"
#include "framework/storage/LocalStorageService.h"
#include "model/user/IUserService.h"
#include "support/Game.h"
#include "support/Shots.h"
#include "support/TearingFiles.h"
#include "support/Tuning.h"

namespace Borea {
namespace {

namespace fs = std::filesystem;
using enum CollectableType;

using Base::TearingFiles;
using Fault = TearingFiles::Fault;

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) names.insert(entry.path().filename().string());
    }
    return names;
}

/// What is wrong with a saved file, read as plain JSON; empty when it is whole or absent.
std::string TornIn(const fs::path& file) {
    if (!fs::exists(file)) return "";
    try {
        const Json values = ParseJson(Files::Read(file));
        const auto blob = values.find(LocalStorageService::ContentKey);
        if (blob == values.end()) return "it has no saved game";
        ParseJson(blob->get<std::string>());
        return "";
    } catch (const std::exception& error) {
        return error.what();
    }
}

/// Interrupts the save made on quitting at each operation in turn, and gives how many operations it had.
int InterruptEachOperation(Fault fault) {
    const auto files = std::make_shared<TearingFiles>();
    GameOptions options = Tuned();
    options.Files = files;
    Game game{options};
    game.AllowError("injected failure");
    game.AllowError("the process has ended");
    game.AllowError("the disk kept less");
    const std::string player = game.Resolve<IUserService>().Latest()->Id;
    Give(game, Wood, 7);
    game.Restart();
    const std::set<std::string> kept = NamesIn(game.DataFolder());

    int operation = 0;
    for (;; ++operation) {
        SCOPED_TRACE(fmt::format("operation {}", operation));
        const int before = game.Held(Wood);
        Give(game, Wood, 1);
        files->Interrupt(operation, fault);
        try {
            game.Quit();
        } catch (const Base::IoError&) {
            game.Kill();
        }
        if (files->HasStopped()) game.Kill();
        const bool wasReached = files->WasReached();
        files->Interrupt(-1, fault);
        for (const char* name : {"prefs.json", "prefs.previous.json"}) {
            EXPECT_EQ(TornIn(game.DataFolder() / name), "") << name << " was left torn";
        }

        game.Start();
        EXPECT_EQ(game.Resolve<IUserService>().Latest()->Id, player) << "a new game";
        EXPECT_THAT(game.Held(Wood), testing::AnyOf(before, before + 1));
        if (!wasReached) EXPECT_EQ(game.Held(Wood), before + 1);
        const std::set<std::string> names = NamesIn(game.DataFolder());
        EXPECT_TRUE(std::includes(names.begin(), names.end(), kept.begin(), kept.end())) << "a file was lost";
        for (const std::string& name : names) EXPECT_THAT(name, testing::Not(testing::HasSubstr("unreadable")));
        if (!wasReached || testing::Test::HasFailure()) break;
    }
    return operation;
}

class SaveFaults : public testing::TestWithParam<Fault> {};

TEST_P(SaveFaults, EachOperationOfASaveGoingWrongLosesNothing) {
    const int operations = InterruptEachOperation(GetParam());
    EXPECT_GE(operations, 6);
    RecordProperty("operations", operations);
}

INSTANTIATE_TEST_SUITE_P(EachWay, SaveFaults, testing::ValuesIn(TearingFiles::AllFaults), [](const auto& info) {
    std::string name;
    for (const char c : std::string(TearingFiles::NameOf(info.param))) {
        if (std::isalpha(static_cast<unsigned char>(c))) name += c;
    }
    return name;
});

/// A disk that is full from when it is told so until it is told otherwise.
class FillingDisk final : public Engine::DiskFileSystem {
public:
    void Write(const fs::path& path, std::string_view bytes) override {
        if (IsFull) throw Base::IoError(fmt::format("cannot write {}: No space left on device", path.string()));
        DiskFileSystem::Write(path, bytes);
    }

    bool IsFull = false;
};

// A save that fails, on a full disk, is told to the player once, plainly, however often the game tries again; the
// first that works again is told too, and it holds what was played meanwhile.
TEST(SaveNotices, AFailingSaveIsToldOnceAndSoIsTheFirstThatWorksAgain) {
    const auto disk = std::make_shared<FillingDisk>();
    GameOptions options = Tuned();
    options.Files = disk;
    Game game{options};
    game.AllowError("No space left on device");
    const int before = game.Held(Wood);
    disk->IsFull = true;
    Give(game, Wood, 3);
    // The game saves every minute of play.
    game.Wait(61);
    ASSERT_TRUE(game.IsVisible("SaveNoticeOverlay"));
    EXPECT_EQ(game.TextOf("SaveNoticeOverlay/Title/Label"), "Cannot save");
    KeepShot(game, "save-failed-in-play.png");
    EXPECT_THAT(
        game.TextOf("SaveNoticeOverlay/Message"),
        testing::AllOf(testing::HasSubstr("could not be saved"), testing::HasSubstr("No space left on device")));
    game.Tap("SaveNoticeOverlay/Ok");
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("SaveNoticeOverlay"));
    game.Wait(121);
    EXPECT_FALSE(game.IsVisible("SaveNoticeOverlay")) << "a full disk is told once";

    disk->IsFull = false;
    game.Wait(61);
    ASSERT_TRUE(game.IsVisible("SaveNoticeOverlay"));
    EXPECT_EQ(game.TextOf("SaveNoticeOverlay/Title/Label"), "Saved again");
    game.Tap("SaveNoticeOverlay/Ok");
    game.Kill();
    game.Start();
    EXPECT_EQ(game.Held(Wood), before + 3);
}

}  // namespace
}  // namespace Borea
