#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "engine/platform/Files.h"
#include "engine/platform/PlatformFacts.h"
#include "framework/storage/LocalStorageService.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "support/Game.h"
#include "support/Shots.h"
#include "support/TemporaryFolder.h"
#include "support/TheRoad.h"
#include "ui/developer/ISnapshotService.h"

// The promise of the save's folder: nothing outside the data folder is written or removed, whatever stands in it.

namespace Borea {
namespace {

namespace fs = std::filesystem;
using Base::TemporaryFolder;

/// What a folder holds, links not followed: each name below it with what it is and, for a file, its bytes and its time.
std::map<std::string, std::string> Contents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = entry.path().lexically_relative(folder);
        if (entry.is_symlink()) {
            contents[name] = "a link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            const auto time = entry.last_write_time().time_since_epoch().count();
            contents[name] = Engine::Files::Read(entry.path()) + " at " + std::to_string(time);
        } else {
            contents[name] = entry.is_directory() ? "a folder" : "something else";
        }
    }
    return contents;
}

/// A folder of the player's with files and folders named as the game's own would be in any of its folders: the
/// cached copy of Varada with a folder of photos in it, the journal and its spares, the events logs and a download cut
/// short.
void FillAsTheGamesOwn(const fs::path& folder) {
    fs::create_directories(folder / "00000000000000000000000000003e80/photos");
    Engine::Files::Write(folder / "00000000000000000000000000003e80/photos/holiday.txt", "the sea");
    for (const char* name : {"00000000000000000000000000003e80.tmp", "journal", "journal.tmp", "journal.bkp",
                             "events.log", "events.1.log", "full-progress.json", "varada.tmp"}) {
        Engine::Files::Write(folder / name, std::string("the player's own ") + name + "\n");
    }
    const auto yesterday = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto& entry : fs::recursive_directory_iterator(folder)) fs::last_write_time(entry.path(), yesterday);
}

/// The road to Varada is open, and taken with the button, as the game offers it.
void TravelToVarada(Game& game) {
    TakeTheRoadByItsButton(game);
    game.Wait(1);
}

// Each folder that the game writes in is in turn a link to a folder of the player's outside the data folder, which
// holds files and folders named as the game's own. The game starts, exports the save, travels to Varada (whose bundle
// the cache keeps), quits and starts again: it plays on in Varada, and nothing of the player's is written, removed or
// touched. The link is left as it stands, and what would have gone behind it is done without.
TEST(DataFolder, NoFolderOfTheGameThatIsALinkLeadsItOut) {
    const char* folders[] = {"publisher", "Pluvo", "Pluvo/DiskCache", "Pluvo/BundlesCache", "Pluvo/BundlesCache/varada",
                             "cache"};
    for (const fs::path folder : folders) {
        SCOPED_TRACE(folder);
        Game game;
        const fs::path data = game.DataFolder();
        const TemporaryFolder player;
        FillAsTheGamesOwn(player.Path());
        const std::map<std::string, std::string> before = Contents(player.Path());
        game.Kill();
        fs::remove_all(data / folder);
        fs::create_directories((data / folder).parent_path());
        fs::create_symlink(player.Path(), data / folder);

        game.Start();
        game.Devices().ChosenFile = player / "exported.json";
        game.Resolve<ISnapshotService>().Save(LocalStorageService::ContentKey, "full-progress");
        game.Wait(0.5);
        TravelToVarada(game);
        ASSERT_EQ(game.State()->Locality, LocalityType::Varada);
        game.Quit();
        game.Start();
        EXPECT_EQ(game.State()->Locality, LocalityType::Varada) << "the game plays on where it was left";
        std::string shot = "data-folder-" + folder.string();
        std::ranges::replace(shot, '/', '-');
        KeepShot(game, shot);
        game.Quit();

        std::map<std::string, std::string> after = Contents(player.Path());
        // The copy that the dialog is handed lies in the cache folder: behind a link there is none.
        EXPECT_EQ(after.erase("exported.json"), folder == "cache" ? 0u : 1u) << "the export goes where it was sent";
        EXPECT_EQ(after, before);
        EXPECT_TRUE(fs::is_symlink(data / folder));
    }
}

}  // namespace
}  // namespace Borea
