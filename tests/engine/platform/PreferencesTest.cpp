#include "engine/platform/Preferences.h"

#include <gmock/gmock.h>

#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/Files.h"
#include "support/ConsoleCapture.h"
#include "support/TemporaryFolder.h"

namespace Engine {
namespace {

/// Fails one chosen operation. A failed write leaves half its bytes, as a full disk does.
class FaultyFiles : public DiskFileSystem {
public:
    bool Exists(const Path& path) override { return Step(), DiskFileSystem::Exists(path); }
    void Write(const Path& path, std::string_view bytes) override {
        DiskFileSystem::Write(path, bytes.substr(0, bytes.size() / 2));
        Step();
        DiskFileSystem::Write(path, bytes);
        _unsynced.insert(path);
    }
    void Sync(const Path& path) override {
        Step();
        _unsynced.erase(path);
    }
    void Rename(const Path& from, const Path& to) override {
        Step();
        EXPECT_FALSE(_unsynced.contains(from)) << "a power cut could leave " << to << " empty";
        DiskFileSystem::Rename(from, to);
        _unsynced.insert(to.parent_path());
    }

    void FailOperation(int number) { _countdown = number; }
    bool HasFailed() const { return _countdown < 0; }
    bool IsAllSynced() const { return _unsynced.empty(); }

private:
    void Step() {
        if (_countdown-- == 0) throw Base::IoError("injected");
    }

    int _countdown = 1000;
    std::set<Path> _unsynced;
};

std::string SavedIn(const Base::TemporaryFolder& folder) {
    DiskFileSystem disk;
    return Preferences{disk, folder.Path()}.GetString("save");
}

/// Tells whether the flush had that many operations.
bool FlushFailingAt(int operation, const std::map<std::string, std::string>& start) {
    const Base::TemporaryFolder folder;
    for (const auto& [name, text] : start) Files::Write(folder / name, text);
    FaultyFiles files;
    Preferences preferences{files, folder.Path()};
    const std::string old = preferences.GetString("save");
    preferences.SetString("save", "new");

    files.FailOperation(operation);
    bool reported = false;
    try {
        preferences.Flush();
    } catch (const Base::IoError&) {
        reported = true;
    }
    EXPECT_EQ(reported, files.HasFailed());
    EXPECT_THAT(SavedIn(folder), testing::AnyOf(old, "new"));

    files.FailOperation(1000);
    preferences.Flush();
    EXPECT_EQ(SavedIn(folder), "new");
    EXPECT_TRUE(files.IsAllSynced());
    return reported;
}

}  // namespace

TEST(Preferences, FailingEachOperationOfAFlushIsReportedAndLosesNothing) {
    const std::string old = R"({"save": "old"})";
    const std::vector<std::map<std::string, std::string>> starts{
        {}, {{"prefs.json", old}}, {{"prefs.json", "{\"sa"}, {"prefs.previous.json", old}}};
    for (const auto& start : starts) {
        int operation = 0;
        while (FlushFailingAt(operation, start)) ++operation;
        EXPECT_GE(operation, 4);
    }
}

TEST(Preferences, FallsBackToThePreviousFileAndKeepsEachUnreadableOne) {
    const Base::TemporaryFolder folder;
    DiskFileSystem disk;
    Preferences first{disk, folder.Path()};
    for (const char* save : {"older", "newer"}) {
        first.SetString("save", save);
        first.Flush();
    }

    Base::ConsoleCapture console;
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
    written.SetFloat("float", 2);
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
