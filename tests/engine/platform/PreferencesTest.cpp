/*
 * Checks that a save outlives failing operations, torn writes, damaged files and saves of newer
 * games. The first tests flush Preferences over file systems that go wrong at a chosen operation,
 * then open the folder again with a plain DiskFileSystem, as the next start would. Later tests
 * mostly put files into a folder by hand and compare what it holds before and after a flush. That
 * order matters: opening reads and warns, while setting aside, copying and writing wait for the
 * flush.
 */
#include "engine/platform/Preferences.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <fmt/format.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/Files.h"
#include "support/ConsoleCapture.h"
#include "support/TearingFiles.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

/// Fails one chosen operation. A failed write leaves half its bytes, as a full disk does.
class FaultyFiles : public DiskFileSystem {
public:
    FileKind KindOf(const Path& path) override { return Step("look"), DiskFileSystem::KindOf(path); }
    void Write(const Path& path, std::string_view bytes) override {
        // Half the bytes are on disk before the step that may throw, so an injected failure leaves
        // a torn file. Without a failure the whole text then replaces the half.
        DiskFileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        Step("write");
        DiskFileSystem::Write(path, bytes);
        _unsynced.insert(path);
    }
    void Sync(const Path& path) override {
        // Syncing is recorded here and not passed on to the disk, as the test needs the order of
        // calls and not their lasting effect.
        Step("sync");
        _unsynced.erase(path);
    }
    void Rename(const Path& from, const Path& to) override {
        Step("rename");
        EXPECT_FALSE(_unsynced.contains(from)) << "a power cut could leave " << to << " empty";
        DiskFileSystem::Rename(from, to);
        // A rename lasts through a power cut once the folder that holds the new name is synced, so
        // the folder now counts as unsynced.
        _unsynced.insert(to.parent_path());
    }

    // Counts from the next operation on: 0 fails the next one, and 2 lets two pass and fails the
    // third.
    void FailOperation(int number) { _countdown = number; }
    // The failing step takes the countdown from 0 to -1. Later steps lower it further and do not
    // fail again.
    bool HasFailed() const { return _countdown < 0; }
    bool IsAllSynced() const { return _unsynced.empty(); }
    /// What the failed operation was.
    const std::string& Failed() const { return _failed; }

private:
    void Step(const char* operation) {
        if (_countdown-- == 0) {
            _failed = operation;
            throw Base::IoError("injected");
        }
    }

    std::string _failed;
    int _countdown = 1000;
    std::set<Path> _unsynced;
};

// Reads through a plain file system of its own, so that looking at the folder neither uses up the
// countdown nor meets the injected fault.
std::string SavedIn(const Base::TemporaryFolder& folder) {
    DiskFileSystem disk;
    return Preferences{disk, folder.Path()}.GetString("save");
}

/// Tells whether the flush had that many operations, and which failed.
std::optional<std::string> FlushFailingAt(int operation, const std::map<std::string, std::string>& start) {
    const Base::TemporaryFolder folder;
    for (const auto& [name, text] : start) Files::Write(folder / name, text);
    FaultyFiles files;
    Preferences preferences{files, folder.Path()};
    const std::string old = preferences.GetString("save");
    preferences.SetString("save", "new");

    // Set after the constructor has done its own looking and reading, so that operation 0 is the
    // first one of the flush.
    files.FailOperation(operation);
    bool reported = false;
    try {
        preferences.Flush();
    } catch (const Base::IoError&) {
        reported = true;
    }
    // An injected failure that the flush swallowed, or an error that was not injected, makes these
    // two differ.
    EXPECT_EQ(reported, files.HasFailed());
    EXPECT_THAT(SavedIn(folder), testing::AnyOf(old, "new"));

    // The same object must be able to flush again after a failure, so the change has to stay
    // pending until it is written.
    files.FailOperation(1000);
    preferences.Flush();
    EXPECT_EQ(SavedIn(folder), "new");
    EXPECT_TRUE(files.IsAllSynced());
    return reported ? std::optional{files.Failed()} : std::nullopt;
}

}  // namespace

TEST(Preferences, FailingEachOperationOfAFlushIsReportedAndLosesNothing) {
    const std::string old = R"({"save": "old"})";
    // The starts are an empty folder, a whole newest file, and a torn newest file beside a whole
    // previous one.
    const std::vector<std::map<std::string, std::string>> starts{
        {}, {{"prefs.json", old}}, {{"prefs.json", "{\"sa"}, {"prefs.previous.json", old}}};
    for (const auto& start : starts) {
        std::set<std::string> failed;
        // The loop ends at the first number that the flush does not reach, so it covers a flush of
        // any length without knowing its operations.
        for (int operation = 0; const auto kind = FlushFailingAt(operation, start); ++operation) failed.insert(*kind);
        // What a save that outlives a power cut takes: the new text written and synced, then renamed over the old.
        EXPECT_THAT(failed, testing::IsSupersetOf({"write", "sync", "rename"}));
    }
}

// A flush goes wrong at each of its operations in turn, in each way that a disk or a crash can: after each, both files
// are whole, the next start reads the old save or the new one, and nothing is set aside as unreadable.
TEST(Preferences, EachOperationOfAFlushGoingWrongLeavesTheOldOrTheNewSaveWhole) {
    namespace fs = std::filesystem;
    using Fault = Base::TearingFiles::Fault;
    const auto isWhole = [](const fs::path& file) {
        // A missing file counts as whole, as a crash may come while one of the names is not there.
        return !fs::exists(file) || nlohmann::json::accept(Files::Read(file));
    };
    for (const Fault fault : Base::TearingFiles::AllFaults) {
        int operation = 0;
        for (bool wasReached = true; wasReached; ++operation) {
            SCOPED_TRACE(fmt::format("operation {} {}", operation, Base::TearingFiles::NameOf(fault)));
            const Base::TemporaryFolder folder;
            Base::TearingFiles files;
            {
                // Two flushes are needed to have both files. The second moves the first save to
                // the previous file, so "old" is found in whichever file the next start reads.
                Preferences first{files, folder.Path()};
                first.SetString("save", "old");
                first.Flush();
                first.SetString("save", "old");
                first.SetInt("flushes", 2);
                first.Flush();
            }
            Preferences preferences{files, folder.Path()};
            preferences.SetString("save", "new");
            files.Interrupt(operation, fault);
            // Whether an error comes out is not checked here. The state of the files is what
            // counts, with or without a report.
            try {
                preferences.Flush();
            } catch (const Base::IoError&) {
            }
            wasReached = files.WasReached();
            files.Interrupt(-1, fault);
            for (const char* name : {"prefs.json", "prefs.previous.json"}) {
                EXPECT_TRUE(isWhole(folder / name)) << name << " was left torn";
            }

            DiskFileSystem disk;
            Preferences next{disk, folder.Path()};
            EXPECT_THAT(next.GetString("save"), testing::AnyOf("old", "new"));
            // In the last round the flush ran to its end undisturbed, so the old save is no longer
            // an acceptable answer.
            if (!wasReached) EXPECT_EQ(next.GetString("save"), "new");
            next.SetString("played", "on");
            // Unreadable files are set aside by a flush and not by opening, so this one must run
            // before the names are searched.
            next.Flush();
            for (const auto& entry : fs::directory_iterator(folder.Path())) {
                EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr("unreadable")));
            }
            if (testing::Test::HasFailure()) return;
        }
        // The last round is not interrupted, so six rounds mean that at least five operations of
        // the flush were.
        EXPECT_GE(operation, 6);
    }
}

TEST(Preferences, FallsBackToThePreviousFileAndKeepsEachUnreadableOne) {
    const Base::TemporaryFolder folder;
    DiskFileSystem disk;
    Preferences first{disk, folder.Path()};
    // Leaves "newer" in prefs.json and "older" in prefs.previous.json, so the value read below
    // tells which file it came from.
    for (const char* save : {"older", "newer"}) {
        first.SetString("save", save);
        first.Flush();
    }

    Base::ConsoleCapture console;
    // The second text is valid JSON but not an object, and must be treated as unreadable too. The
    // flush in each round writes a whole prefs.json again and leaves the previous file usable for
    // the next round.
    for (const char* damage : {"", "[1]"}) {
        Files::Write(folder / "prefs.json", damage);
        Preferences reopened{disk, folder.Path()};
        EXPECT_EQ(reopened.GetString("save"), "older");
        reopened.Flush();
    }
    EXPECT_EQ(console.Warnings.size(), 2u);
    EXPECT_EQ(Files::Read(folder / "prefs.json.unreadable-1"), "");
    EXPECT_EQ(Files::Read(folder / "prefs.json.unreadable-2"), "[1]");
}

TEST(Preferences, KeepsTheKindOfEachValue) {
    const Base::TemporaryFolder folder;
    DiskFileSystem disk;
    Preferences written{disk, folder.Path()};
    written.SetInt("int", -7);
    // A whole number stored as a float must stay a float: asking for it as an int below gives the
    // fallback 9 and not 2.
    written.SetFloat("float", 2);
    // The byte 0xff cannot occur in UTF-8, which JSON text needs, so it comes back as the
    // replacement character and does not make the flush fail.
    written.SetString("broken text", "a\xff");
    written.Flush();

    const Preferences read{disk, folder.Path()};
    EXPECT_EQ(read.GetInt("int"), -7);
    EXPECT_EQ(read.GetFloat("float"), 2);
    EXPECT_EQ(read.GetString("broken text"), "a\uFFFD");
    EXPECT_EQ(read.GetInt("float", 9), 9);
    EXPECT_EQ(read.GetString("int", "none"), "none");
}

}  // namespace Engine

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// A folder of saved files, read with a check that refuses a save of "bad", as a game refuses one whose values do
/// not read.
struct SavedFiles : testing::Test {
    static constexpr auto Good = R"({"save":"good"})";
    static constexpr auto Older = R"({"save":"older"})";
    static constexpr auto Bad = R"({"save":"bad"})";

    static void Check(const Base::Json& values) {
        if (values.contains("save") && values["save"] == "bad") throw Base::FormatError("a bad save");
    }

    // Each call reads the folder anew, as another start of the game would, so tests use it to see
    // what really reached the disk.
    Preferences Open(std::string version = {}) { return Preferences{disk, folder.Path(), Check, std::move(version)}; }
    void Put(const std::string& name, std::string_view text) const { Files::Write(folder / name, text); }
    std::string At(const std::string& name) const { return Files::Read(folder / name); }
    /// The names in the folder, with what each regular file holds.
    std::map<std::string, std::string> Listing() const {
        std::map<std::string, std::string> listing;
        for (const auto& entry : fs::directory_iterator(folder.Path())) {
            const std::string name = entry.path().filename().string();
            // The check for a regular file follows links, hence the second test. Pipes and devices
            // are listed but not opened, as reading them could block.
            listing[name] = entry.is_regular_file() && !entry.is_symlink() ? Files::Read(entry.path()) : "(other)";
        }
        return listing;
    }

    const Base::TemporaryFolder folder;
    DiskFileSystem disk;
    Base::ConsoleCapture console;
};

TEST_F(SavedFiles, ANewestThatFailsTheCheckIsSetAsideWholeAndThePreviousIsKept) {
    Put("prefs.json", Bad);
    Put("prefs.previous.json", Good);
    Preferences preferences = Open();
    EXPECT_EQ(preferences.GetString("save"), "good");
    EXPECT_FALSE(preferences.HasLostEverything());
    preferences.SetString("played", "on");
    preferences.Flush();
    EXPECT_EQ(At("prefs.json.unreadable-1"), Bad);
    // The damaged newest does not become the previous, which would have overwritten the one good
    // save.
    EXPECT_EQ(At("prefs.previous.json"), Good);

    // Once the newest is whole again, it is the one that becomes the previous.
    preferences.SetString("played", "more");
    // The flush before left a whole prefs.json with "on". This one moves it to the previous file
    // and writes "more" as the newest.
    preferences.Flush();
    EXPECT_EQ(Open().GetString("played"), "more");
    EXPECT_EQ(Base::ParseJson(At("prefs.previous.json"))["played"], "on");
    EXPECT_EQ(At("prefs.json.unreadable-1"), Bad);
}

TEST_F(SavedFiles, WhenNothingReadsEverythingIsSetAsideAndSaidSo) {
    Put("prefs.json", Bad);
    Put("prefs.previous.json", "{\"save\":");
    Preferences preferences = Open();
    EXPECT_TRUE(preferences.HasLostEverything());
    EXPECT_FALSE(preferences.HasKey("save"));
    // Nothing was set since opening, yet the flush still has to move both unreadable files out of
    // the way.
    preferences.Flush();
    EXPECT_EQ(At("prefs.json.unreadable-1"), Bad);
    EXPECT_EQ(At("prefs.previous.json.unreadable-1"), "{\"save\":");
    EXPECT_EQ(console.Warnings.size(), 2u);

    // A first start has lost nothing.
    const Base::TemporaryFolder empty;
    // Losing everything needs files that were there and did not read. The extra parentheses keep
    // the macro from splitting its argument at the commas within the braces.
    EXPECT_FALSE((Preferences{disk, empty.Path(), Check}.HasLostEverything()));
}

TEST_F(SavedFiles, ADamagedPreviousIsSetAsideBeforeTheNewestTakesItsPlace) {
    Put("prefs.json", Good);
    Put("prefs.previous.json", Bad);
    Preferences preferences = Open();
    preferences.SetString("played", "on");
    preferences.Flush();
    EXPECT_EQ(At("prefs.previous.json.unreadable-1"), Bad);
    // The newest is now the previous. Had the damaged file not been moved first, its bytes would
    // have been overwritten.
    EXPECT_EQ(At("prefs.previous.json"), Good);
}

// What should be a file is a folder, a link to a device or to nothing, a pipe or far too big: each is unreadable, none
// blocks, and each is kept.
TEST_F(SavedFiles, OnlyRegularFilesOfASaneSizeAreRead) {
    const auto pipe = [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); };
    // A save that would read whole, but for its size: a byte more than 64 MiB.
    const auto huge = [](const fs::path& at) {
        const std::string start = R"({"save":"huge","pad":")", end = "\"}";
        // The padding is worked out so that start, padding and end make 67108864 + 1 bytes. The
        // check after it proves that the text is valid JSON, which leaves the size as the reason
        // for refusing it.
        Files::Write(at, start + std::string((64 << 20) + 1 - start.size() - end.size(), 'x') + end);
        ASSERT_TRUE(nlohmann::json::accept(Files::Read(at)));
    };
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> cases{
        {"folder", [](const fs::path& at) { fs::create_directory(at); }},
        {"link to /dev/zero", [](const fs::path& at) { fs::create_symlink("/dev/zero", at); }},
        {"link to /dev/urandom", [](const fs::path& at) { fs::create_symlink("/dev/urandom", at); }},
        {"pipe", pipe},
        {"link to nothing", [](const fs::path& at) { fs::create_symlink(at.parent_path() / "gone", at); }},
        {"link to itself", [](const fs::path& at) { fs::create_symlink(at, at); }},
        {"too big", huge},
    };
    for (const auto& [what, make] : cases) {
        SCOPED_TRACE(what);
        const Base::TemporaryFolder data;
        make(data / "prefs.json");
        Files::Write(data / "prefs.previous.json", Good);
        Preferences preferences{disk, data.Path(), Check};
        EXPECT_EQ(preferences.GetString("save"), "good");
        preferences.Flush();
        EXPECT_EQ(fs::symlink_status(data / "prefs.json").type(), fs::file_type::regular);
        // Looks at the entry itself, as following a link to nothing or to itself would find no
        // file although the link was kept.
        EXPECT_TRUE(fs::exists(fs::symlink_status(data / "prefs.json.unreadable-1")));
        EXPECT_EQ(Files::Read(data / "prefs.previous.json"), Good);
    }
}

TEST_F(SavedFiles, LeftoversOfAnInterruptedFlushDoNotStopTheNext) {
    Put("prefs.json", Good);
    Put("prefs.json.tmp", "{\"sa");
    // A folder cannot be written over as the torn temporary file can, so both folders must be set
    // aside before their names can be used.
    fs::create_directory(folder / "prefs.previous.json.tmp");
    fs::create_directory(folder / "prefs.previous.json");
    const auto before = Listing();
    Preferences preferences = Open();
    EXPECT_EQ(Listing(), before) << "a start that has not saved yet changes nothing";
    preferences.SetString("played", "on");
    ASSERT_NO_THROW(preferences.Flush());
    // Nothing has changed since the first flush, so this one must not move the newest along again:
    // the previous file still holds the save without "played".
    ASSERT_NO_THROW(preferences.Flush());
    const auto listing = Listing();
    EXPECT_EQ(listing.at("prefs.previous.json"), Good);
    EXPECT_FALSE(listing.contains("prefs.json.tmp"));
    EXPECT_EQ(listing.at("prefs.previous.json.tmp.unreadable-1"), "(other)");
    EXPECT_EQ(listing.at("prefs.previous.json.unreadable-1"), "(other)");
}

TEST_F(SavedFiles, ASaveTooBigToReadIsNotWritten) {
    Put("prefs.json", Good);
    Preferences preferences = Open();
    // A text of 64 MiB, with its key and quotes, is more than a file may hold.
    preferences.SetString("save", std::string(64 << 20, 'x'));
    EXPECT_THROW(preferences.Flush(), Base::IoError);
    // The size has to be refused before the file on disk is replaced, so the last good save stays.
    EXPECT_EQ(At("prefs.json"), Good);
}

/// Refuses to read one file, as a file that the player may not read is refused.
struct UnreachableFile : DiskFileSystem {
    // Throws an IoError and not a FormatError: the content is unknown and not damaged, so falling
    // back or setting the file aside would be wrong.
    std::string Read(const Path& path, std::size_t mostBytes) override {
        if (path.filename() == Unreachable) throw Base::IoError("cannot read " + path.string() + ": Permission denied");
        return DiskFileSystem::Read(path, mostBytes);
    }
    std::string Unreachable;
};

TEST_F(SavedFiles, AFileThatCannotBeReachedStopsAndChangesNothing) {
    // The previous file counts as well: even with a newest file that reads, failing to reach the
    // other one stops the game from saving.
    for (const std::string unreachable : {"prefs.json", "prefs.previous.json"}) {
        SCOPED_TRACE(unreachable);
        Put("prefs.json", Good);
        Put("prefs.previous.json", Older);
        const auto before = Listing();
        UnreachableFile files;
        files.Unreachable = unreachable;
        // The block spans opening and flushing, so the error may come from either, as long as the
        // folder is unchanged afterwards.
        EXPECT_THROW(
            {
                Preferences preferences(files, folder.Path(), Check);
                preferences.SetString("played", "on");
                preferences.Flush();
            },
            Base::IoError);
        EXPECT_EQ(Listing(), before);
    }
}

TEST_F(SavedFiles, ASaveOfANewerVersionIsCopiedWholeBeforeItIsWrittenOver) {
    const std::string newer = R"({"engine.version":"3.1.0","save":"good","unknown":{"kept":true}})";
    Put("prefs.json", newer);
    Preferences preferences = Open("2.0.0");
    EXPECT_EQ(preferences.NewerVersion(), "3.1.0");
    // The value in memory already carries the running version, while the file keeps the newer one
    // until the flush.
    EXPECT_EQ(preferences.GetString(Preferences::VersionKey), "2.0.0");
    EXPECT_THAT(console.Warnings, testing::ElementsAre(testing::AllOf(testing::HasSubstr("newer than this one"),
                                                                      testing::HasSubstr("from-3.1.0-1"))));
    preferences.Flush();
    EXPECT_EQ(At("prefs.json.from-3.1.0-1"), newer);

    // Its own save, and an older one, are no news.
    for (const char* version : {"2.0.0", "2.5.0"}) {
        // The file now says 2.0.0, so it is opened once by an equal version and once by a later
        // one. Neither may report it as newer.
        const Preferences again = Open(version);
        EXPECT_EQ(again.NewerVersion(), "");
    }
    EXPECT_FALSE(fs::exists(folder / "prefs.json.from-3.1.0-2"));
}

// Whatever wrote it may have been newer.
TEST_F(SavedFiles, ASaveWhoseVersionDoesNotReadIsCopiedWholeToo) {
    // The stamps are a text that is no version, a JSON number where text is expected, and a first
    // part of twenty digits, too large for 64 bits.
    for (const char* stamp : {R"("3.x.banana")", "3", R"("99999999999999999999.0.0")"}) {
        SCOPED_TRACE(stamp);
        const Base::TemporaryFolder data;
        // Doubled braces are literal ones to fmt. The stamp goes in as raw JSON, so its own quotes
        // decide whether it is text or a number.
        const std::string saved = fmt::format(R"({{"engine.version":{},"save":"good"}})", stamp);
        Files::Write(data / "prefs.json", saved);
        Preferences preferences{disk, data.Path(), Check, "2.0.0"};
        EXPECT_EQ(preferences.GetString("save"), "good");
        EXPECT_EQ(preferences.NewerVersion(), "");
        EXPECT_FALSE(fs::exists(data / "prefs.json.from-unknown-1")) << "written before the first flush";
        preferences.Flush();
        EXPECT_EQ(Files::Read(data / "prefs.json.from-unknown-1"), saved);
        // Once flushed, the file carries a version that reads, so opening it again gives no reason
        // for a second copy.
        EXPECT_EQ(Preferences(disk, data.Path(), Check, "2.0.0").GetString(Preferences::VersionKey), "2.0.0");
        EXPECT_FALSE(fs::exists(data / "prefs.json.from-unknown-2"));
    }
    EXPECT_THAT(console.Warnings, testing::Each(testing::HasSubstr("does not read")));
}

TEST_F(SavedFiles, OneGameAtATimeHoldsTheFolder) {
    std::shared_ptr<void> first = disk.Lock(folder.Path());
    // The second lock is refused even within one process, so the lock belongs to the returned
    // handle and not to the process.
    EXPECT_THAT([&] { disk.Lock(folder.Path()); },
                testing::ThrowsMessage<Base::IoError>(testing::HasSubstr("already running")));
    // Dropping the last owner of the handle releases the folder, and the next lock succeeds
    // without any other call.
    first.reset();
    EXPECT_NO_THROW(disk.Lock(folder.Path()));
}

}  // namespace
}  // namespace Engine
