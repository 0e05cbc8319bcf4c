/*
 * Checks that reads refuse what is not a regular file or is too large, and that the game's own
 * files are not written, removed or listed through links. The tests build real files, links and
 * pipes in temporary folders: one for the game's data and, where links matter, another for the
 * player. The operations run on the first, and the second is then compared with what was put
 * there. Refusals are told apart by their exception type and often by a part of the message.
 */
#include "engine/platform/Files.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <functional>

#include "support/TemporaryFolder.h"
#include "support/WithoutWaiting.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

/// The bytes that this process has read so far, from every file it read.
std::uintmax_t BytesReadByThisProcess() {
    std::ifstream io("/proc/self/io");
    std::string name;
    std::uintmax_t value = 0;
    // Lines of /proc/self/io are a name with a colon and then a number, so whitespace is enough to
    // split them. The rchar count also includes bytes that came from a device or from the page
    // cache.
    while (io >> name >> value) {
        if (name == "rchar:") return value;
    }
    return 0;
}

/// What an outsider may have put in the place of one of the game's own files.
struct InTheWay {
    const char* What;
    std::function<void(const fs::path& at, const fs::path& outside)> Make;
};

// Opening a pipe for writing normally waits until a reader opens it, and /dev/zero never ends, so
// code that opens these by name could hang instead of failing.
const std::vector<InTheWay> ThingsInTheWay{
    {"a link to a file of the player's",
     [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside, at); }},
    {"a link to nothing", [](const fs::path& at, const fs::path&) { fs::create_symlink(at.string() + ".gone", at); }},
    {"a link to /dev/zero", [](const fs::path& at, const fs::path&) { fs::create_symlink("/dev/zero", at); }},
    {"a pipe", [](const fs::path& at, const fs::path&) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
};

TEST(Files, AReadStopsAtTheKindOrTheSizeOfAFileBeforeReadingIt) {
    const Base::TemporaryFolder folder;
    fs::create_symlink("/dev/zero", folder / "zero");
    const std::uintmax_t before = BytesReadByThisProcess();
    const auto started = std::chrono::steady_clock::now();
    EXPECT_THAT([&] { Files::ReadRegular(folder / "zero", std::size_t{64} << 20); },
                testing::ThrowsMessage<Base::FormatError>(HasSubstr("not a regular file")));
    // The allowance leaves room for /proc/self/io itself, whose bytes are counted after the first
    // measurement was taken from it.
    EXPECT_LE(BytesReadByThisProcess() - before, 4096u) << "it read from the device";
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));

    // A plain file one byte over the limit is refused by its size alone.
    constexpr std::size_t limit = 1 << 20;
    // The limit is inclusive: with 1048576 allowed, this file of 1048577 bytes is refused, and
    // below it is read whole once the limit is raised by one.
    Files::Write(folder / "large", std::string(limit + 1, 'x'));
    EXPECT_THAT([&] { Files::ReadRegular(folder / "large", limit); },
                testing::ThrowsMessage<Base::FormatError>(HasSubstr("larger than 1048576 bytes")));
    EXPECT_EQ(Files::ReadRegular(folder / "large", limit + 1).size(), limit + 1);
}

// Whatever stands at the name, nothing outside is written, nothing waits for a reader, and the game's own file is
// made there or, for one that is added to, refused.
TEST(Files, TheGamesOwnFilesAreNeverWrittenThroughWhatStandsAtTheirName) {
    for (const auto& [what, make] : ThingsInTheWay) {
        SCOPED_TRACE(what);
        const Base::TemporaryFolder folder, player;
        const fs::path outside = player / "notes.txt";
        Files::Write(outside, "the player's own");
        make(folder / "fresh", outside);
        make(folder / "added", outside);
        make(folder / "own", outside);

        Files::WriteFresh(folder / "fresh", "the game's");
        // The status of the link itself is asked for, as following it would report the player's
        // file as regular and hide a link that was left in place.
        EXPECT_EQ(fs::symlink_status(folder / "fresh").type(), fs::file_type::regular);
        EXPECT_EQ(Files::ReadOwn(folder / "fresh", 100), "the game's");
        Base::WithoutWaitingAt(folder / "added", [&] {
            // Scoped traces belong to one thread, so the trace is set again here to name the case
            // whichever thread runs the callback.
            SCOPED_TRACE(what);
            EXPECT_THROW(Files::AppendedFile{folder / "added"}, Base::FormatError);
        });
        EXPECT_THROW(Files::ReadOwn(folder / "own", 100), Base::FormatError);
        EXPECT_EQ(Files::Read(outside), "the player's own");
        EXPECT_EQ(fs::directory_iterator(player.Path())->path(), outside);
    }
}

TEST(Files, AFileThatIsAddedToGrowsAndAFolderInTheWayFails) {
    const Base::TemporaryFolder folder;
    {
        // The folder "below" does not exist yet, so opening the file has to make it. The block
        // closes the file before it is opened again.
        Files::AppendedFile file{folder / "below/log"};
        file.Append("one ");
        file.Append("two");
        EXPECT_EQ(file.Size(), 7u);
    }
    Files::AppendedFile again{folder / "below/log"};
    // The size starts from what is on disk, 4 + 3 = 7 bytes, and not from zero for a new handle.
    EXPECT_EQ(again.Size(), 7u);
    again.Append(" three");
    // The handle is still open here, so appended text must reach the file without waiting for the
    // destructor.
    EXPECT_EQ(Files::Read(folder / "below/log"), "one two three");

    fs::create_directory(folder / "folder");
    EXPECT_THROW(Files::AppendedFile{folder / "folder"}, Base::FormatError);
    EXPECT_THAT([&] { Files::WriteFresh(folder / "folder", "x"); },
                testing::ThrowsMessage<Base::IoError>(HasSubstr("cannot write")));
    EXPECT_TRUE(fs::is_directory(folder / "folder"));
}

// A link on the way down from the data folder, at any step, is no folder of the game's own: every operation fails
// there, clearly, before anything behind the link is written, removed, listed or touched, and the link stays.
TEST(Files, NothingIsDoneThroughALinkOnTheWayToAFileOfTheGamesOwn) {
    const Base::TemporaryFolder data, player;
    // The same files stand at two depths because the link does too. With the link at "Pluvo", the
    // path Pluvo/DiskCache/file leads to DiskCache/file in the player's folder. With it at
    // "Pluvo/DiskCache", it leads to file. Either way there is something real to damage.
    for (const fs::path below : {"", "DiskCache"}) {
        fs::create_directories(player / below / "entry");
        Files::Write(player / below / "entry/file", "the player's own");
        Files::Write(player / below / "file", "the player's own");
    }
    // Times are set back a day so that a touch shows up as a changed time, even one made within
    // the same clock tick as the setup.
    const auto yesterday = fs::file_time_type::clock::now() - std::chrono::hours(24);
    for (const auto& entry : fs::recursive_directory_iterator(player.Path()))
        fs::last_write_time(entry.path(), yesterday);
    const auto listing = [&] {
        std::vector<std::string> found;
        for (const auto& entry : fs::recursive_directory_iterator(player.Path())) {
            found.push_back(entry.path().string() + " " +
                            std::to_string(entry.last_write_time().time_since_epoch().count()));
        }
        // Directory iteration has no fixed order, so the lists are sorted before they can be
        // compared.
        std::ranges::sort(found);
        return found;
    };
    const std::vector<std::string> before = listing();
    const std::vector<std::pair<std::string, std::function<void(const Files::OwnPath&)>>> operations{
        {"WriteFresh", [](const Files::OwnPath& at) { Files::WriteFresh(at, "the game's"); }},
        {"AppendedFile", [](const Files::OwnPath& at) { Files::AppendedFile{at}.Append("the game's"); }},
        {"MakeFolders", [](const Files::OwnPath& at) { Files::MakeFolders(at / "deeper"); }},
        {"Rename", [](const Files::OwnPath& at) { Files::Rename(at, at.WithSuffix(".old")); }},
        {"Remove", [](const Files::OwnPath& at) { Files::Remove(at); }},
        {"RemoveAll", [](const Files::OwnPath& at) { Files::RemoveAll(at); }},
        {"List", [](const Files::OwnPath& at) { Files::List(at.Parent()); }},
        {"ReadOwn", [](const Files::OwnPath& at) { Files::ReadOwn(at, 100); }},
        {"MarkUsed", [](const Files::OwnPath& at) { Files::MarkUsed(at); }},
    };
    // The link at the first step, at a step further down, and a file where a folder should be.
    for (const fs::path link : {"Pluvo", "Pluvo/DiskCache"}) {
        // Removing the tree takes away the link of the round before but not what it points to, so
        // the player's folder survives into the next round.
        fs::remove_all(data / "Pluvo");
        // For "Pluvo" the parent is the data folder itself. For "Pluvo/DiskCache" this makes a
        // real Pluvo, so that the link is met one step later.
        fs::create_directories((data / link).parent_path());
        fs::create_symlink(player.Path(), data / link);
        for (const auto& [name, operation] : operations) {
            for (const fs::path inside : {"Pluvo/DiskCache/file", "Pluvo/DiskCache/entry/file"}) {
                SCOPED_TRACE(name + " of " + inside.string() + " with a link at " + link.string());
                EXPECT_THAT(
                    [&] { operation({data.Path(), inside}); },
                    testing::ThrowsMessage<Base::FormatError>(HasSubstr("is a link, not a folder of the game's own")));
            }
        }
        EXPECT_TRUE(fs::is_symlink(data / link));
    }
    fs::remove_all(data / "Pluvo");
    fs::create_directories(data / "Pluvo");
    Files::Write(data / "Pluvo/DiskCache", "a file");
    EXPECT_THAT([&] { Files::WriteFresh({data.Path(), "Pluvo/DiskCache/journal"}, "x"); },
                testing::ThrowsMessage<Base::FormatError>(HasSubstr("Pluvo/DiskCache is not a folder")));
    // Compared once after all operations: a changed, added or missing entry behind either link
    // would differ from the first listing.
    EXPECT_EQ(listing(), before);
    // A path that climbs out of the root is refused when it is built, before an operation can
    // receive it.
    EXPECT_THROW(Files::OwnPath(data.Path(), "../outside"), Base::ArgumentError);
}

}  // namespace
}  // namespace Engine
