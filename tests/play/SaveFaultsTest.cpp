// One save of the running game, interrupted at each of its file operations in turn: the operation fails, or the game
// stops dead right after it. Each time the next start plays the old save or the new one, never a new game, and no
// file is lost.
#include <gmock/gmock.h>

#include <set>

#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/Files.h"
#include "model/user/IUserService.h"
#include "support/Game.h"
#include "support/Tuning.h"

namespace Borea {
namespace {

namespace fs = std::filesystem;
using enum CollectableType;

/// The machine's files, of which one chosen operation fails, or after which every operation does, as if the
/// process had ended there.
class InterruptedFiles final : public DiskFileSystem {
public:
    enum class Way { Fails, Stops };

    FileKind KindOf(const Path& path) override { return Step(), DiskFileSystem::KindOf(path); }
    std::string Read(const Path& path, std::size_t mostBytes) override {
        return Step(), DiskFileSystem::Read(path, mostBytes);
    }
    void Write(const Path& path, std::string_view bytes) override {
        Step();
        DiskFileSystem::Write(path, bytes);
        After();
    }
    void Sync(const Path& path) override {
        Step();
        DiskFileSystem::Sync(path);
        After();
    }
    void Rename(const Path& from, const Path& to) override {
        Step();
        DiskFileSystem::Rename(from, to);
        After();
    }
    void Remove(const Path& path) override {
        Step();
        DiskFileSystem::Remove(path);
        After();
    }

    /// Counts the operations from now on, and interrupts the one of that number, from 0.
    void Interrupt(int operation, Way way) {
        _count = 0;
        _chosen = operation;
        _way = way;
        _hasStopped = false;
    }
    /// Whether the chosen operation came.
    bool WasReached() const { return _count > _chosen; }

private:
    void Step() {
        if (_hasStopped) throw Base::IoError("the process has ended");
        if (_chosen >= 0 && _count++ == _chosen && _way == Way::Fails) throw Base::IoError("injected failure");
    }
    /// A chosen operation that stops has done its work.
    void After() {
        if (_chosen >= 0 && _count == _chosen + 1 && _way == Way::Stops) _hasStopped = true;
    }

    int _count = 0;
    int _chosen = -1;
    Way _way = Way::Fails;
    bool _hasStopped = false;
};

std::set<std::string> NamesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) names.insert(entry.path().filename().string());
    }
    return names;
}

/// Interrupts the save made on quitting at each operation in turn, and gives how many operations it had.
int InterruptEachOperation(InterruptedFiles::Way way) {
    const auto files = std::make_shared<InterruptedFiles>();
    GameOptions options = Tuned();
    options.Files = files;
    Game game{options};
    game.AllowError("injected failure");
    game.AllowError("the process has ended");
    const std::string player = game.Resolve<IUserService>().Latest()->Id;
    Give(game, Wood, 7);
    game.Restart();
    const std::set<std::string> kept = NamesIn(game.DataFolder());

    int operation = 0;
    for (;; ++operation) {
        SCOPED_TRACE(fmt::format("operation {}", operation));
        const int before = game.Held(Wood);
        Give(game, Wood, 1);
        files->Interrupt(operation, way);
        try {
            game.Quit();
        } catch (const Base::IoError&) {
            game.Kill();
        }
        const bool wasReached = files->WasReached();
        files->Interrupt(-1, way);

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

TEST(SaveFaults, EachFailingOperationOfASaveLosesNothing) {
    const int operations = InterruptEachOperation(InterruptedFiles::Way::Fails);
    EXPECT_GE(operations, 6);
    RecordProperty("operations", operations);
}

TEST(SaveFaults, StoppingAfterEachOperationOfASaveLosesNothing) {
    const int operations = InterruptEachOperation(InterruptedFiles::Way::Stops);
    EXPECT_GE(operations, 6);
    RecordProperty("operations", operations);
}

}  // namespace
}  // namespace Borea
