/*
 * Checks a disk cache from two sides: through its calls and through the files in its folder. Tests
 * plant files or journals, open the cache over them and compare what it gives back and what the
 * journal then says. The value of an entry `k` is in `k.0`, and in `k.0.tmp` until it is
 * committed. The journal gets DIRTY when an edit starts, CLEAN with the byte count when it is
 * committed, READ for a hit, and REMOVE when the entry is removed or its first edit fails. Opening
 * the cache again within a test stands for a restart.
 */
#include "http/caches/disk/JournalLruCache.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <functional>
#include <thread>

#include "engine/platform/Files.h"
#include "support/FailingDisk.h"
#include "support/TemporaryFolder.h"

namespace Pluvo {
namespace {

namespace fs = std::filesystem;
namespace Files = Engine::Files;

const std::string HeaderLines = "pluvo.io.JournalLruCache\n1\n1\n1\n\n";

class JournalLruCacheTest : public testing::Test {
protected:
    void Open(std::int64_t maxSize = 1000, int compactThreshold = JournalLruCache::DefaultCompactThreshold) {
        // Lets go of the old cache first; otherwise the new one would be opened over the folder
        // while the old one was still held.
        cache = nullptr;
        cache =
            JournalLruCache::Open({.Directory = directory, .MaxSize = maxSize, .CompactThreshold = compactThreshold});
    }

    void Put(const std::string& key, const std::string& value) const {
        // Edit gives null while the key has another editor, so with several threads a Put may
        // write nothing and say nothing.
        if (const auto editor = cache->Edit(key)) {
            editor->Put(value);
            editor->Commit();
        }
    }

    std::optional<std::string> Read(const std::string& key) const {
        // A hit also counts as a use: it adds a READ line and moves the entry back in the order of
        // eviction. Some tests call this for that effect alone.
        auto snapshot = cache->Get(key);
        return snapshot ? std::optional(snapshot->StringAt(0)) : std::nullopt;
    }

    std::string JournalText() const { return Files::Read(directory / "journal"); }

    Base::TemporaryFolder folder;
    fs::path directory = folder / "cache";
    std::shared_ptr<JournalLruCache> cache;
};

TEST_F(JournalLruCacheTest, RecordsEveryChange) {
    Open();
    Put("k", std::string(832, 'x'));
    EXPECT_EQ(cache->Get("k")->UnsafeUrlAt(0), "file://" + (directory / "k.0").string());
    EXPECT_TRUE(cache->Remove("k"));
    EXPECT_THROW(cache->Get("../k"), Base::ArgumentError);
    cache->Dispose();
    // One READ for two calls of Get: the refused key left no line.
    EXPECT_EQ(JournalText(), HeaderLines + "DIRTY k\nCLEAN k 832\nREAD k\nREMOVE k\n");
    EXPECT_THROW(cache->Get("k"), Base::InvalidOperationError);
}

TEST_F(JournalLruCacheTest, KeepsValuesAndTheirOrderOfUseAcrossARestart) {
    Open();
    Put("a", std::string(400, 'a'));
    Put("b", std::string(400, 'b'));
    // Makes `b` the entry unused for longest. Adding `c` later gives 1200 bytes where 1000 are
    // allowed, so `b` goes and 800 remain. After the restart only the journal can tell that `a`
    // was used last.
    Read("a");
    Open();
    EXPECT_EQ(cache->Size(), 800);
    Put("c", std::string(400, 'c'));
    EXPECT_EQ(Read("a"), std::string(400, 'a'));
    EXPECT_FALSE(Read("b"));
    EXPECT_FALSE(fs::exists(directory / "b.0"));
}

TEST_F(JournalLruCacheTest, AJournalTornAtAnyByteLosesOnlyWhatWasBeingWritten) {
    const std::string lastEdit = "DIRTY b\nCLEAN b 12\n";
    // Runs through the prefixes from none of the edit up to all but its last line break. Even a
    // full `CLEAN b 12` without its line end does not count, although `b.0` holds just twelve
    // bytes.
    for (std::size_t length = 0; length < lastEdit.size(); ++length) {
        cache = nullptr;
        Files::Write(directory / "a.0", "old");
        Files::Write(directory / "b.0", "twelve bytes");
        Files::Write(directory / "journal", HeaderLines + "CLEAN a 3\n" + lastEdit.substr(0, length));
        Open();
        // Adds records after the torn end and then reads them back: a record joined to the torn
        // line would spoil the journal for the second Open. The size is 3 bytes of `a` and 3 of
        // `c`, with none of `b`.
        Put("c", "new");
        Open();
        EXPECT_EQ(Read("a"), "old") << length;
        EXPECT_EQ(Read("b"), std::nullopt) << length;
        EXPECT_EQ(cache->Size(), 6) << length;
    }
}

TEST_F(JournalLruCacheTest, ABadJournalEmptiesTheCacheAndTouchesNothingElse) {
    const std::string records = HeaderLines + "CLEAN a 3\n";
    // Lies where the key `../save` would lead from the cache's folder, so it would be lost if that
    // key were used as a path.
    Files::Write(folder / "save.0", "precious");
    // Most of these begin with a good record for `a`, which shows that a single bad line discards
    // the whole journal and not just itself.
    for (const std::string& journal :
         {records + "CLEAN k 1 2\n", records + "CLEAN k\n", records + "CLEAN k -1\n", records + "REMOVE k 1\n",
          records + "WRITE k\n", records + "\n", records + "DIRTY ../save\n", std::string(),
          std::string("pluvo.io.JournalLruCache\n1\n2\n1\n\nCLEAN a 3\n")}) {
        cache = nullptr;
        Files::Write(directory / "a.0", "old");
        Files::Write(directory / "journal", journal);
        Open();
        EXPECT_EQ(JournalText(), HeaderLines) << journal;
        EXPECT_FALSE(fs::exists(directory / "a.0")) << journal;
    }
    EXPECT_TRUE(fs::exists(folder / "save.0"));
}

TEST_F(JournalLruCacheTest, OnlyRegularFilesAreReadSoAPipeOrADeviceCannotHoldIt) {
    // Opening a pipe that has no other end blocks, so code that simply opened the file would hang
    // here.
    const auto pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << file; };
    // Reading this to its end would never finish.
    const auto endless = [](const fs::path& file) { fs::create_symlink("/dev/zero", file); };
    // The folder has something in it, so a plain remove cannot clear it away.
    const auto folderOf = [](const fs::path& file) { fs::create_directories(file / "inside"); };
    const fs::path outside = folder / "notes.txt";
    // Leads to an ordinary file, so a check that follows links would take it for one; reading or
    // writing through it would touch what is not the cache's.
    const auto linkOut = [&](const fs::path& file) { fs::create_symlink(outside, file); };
    Files::Write(outside, "the player's own");
    using Plant = std::function<void(const fs::path&)>;
    for (const auto& [plant, isFolder] :
         std::vector<std::pair<Plant, bool>>{{pipe, false}, {endless, false}, {folderOf, true}, {linkOut, false}}) {
        cache = nullptr;
        fs::remove_all(directory);
        fs::create_directories(directory);
        plant(directory / "journal");
        Open();
        EXPECT_EQ(JournalText(), HeaderLines) << "a journal that is no file empties the cache";

        Put("a", "old");
        Put("b", "old");
        // The journal still lists `a` with its 3 bytes, so only a look at the file itself can tell
        // that the value is gone.
        fs::remove(directory / "a.0");
        plant(directory / "a.0");
        // These are the names that a rebuild of the journal uses, so what lies there must not stop
        // the cache from opening or lead it elsewhere.
        for (const std::string& name : {"journal.tmp", "journal.bkp"}) plant(directory / name);
        // A folder there fails the write, as `DiskCacheTest` shows; anything else is taken away.
        if (!isFolder) plant(directory / "a.0.tmp");
        Open();
        EXPECT_FALSE(Read("a")) << "a cached body that is no file counts as missing";
        EXPECT_EQ(Read("b"), "old");
        Put("a", "new");
        EXPECT_EQ(Read("a"), "new");
        cache->Dispose();
        EXPECT_EQ(Files::Read(outside), "the player's own") << "written through a link";
    }
    // A journal may hold 64 MiB at most.
    constexpr std::size_t MostJournal = std::size_t{64} << 20;
    // The header takes this past 64 MiB. A blank record is refused in any case, so this one cannot
    // tell the limit from a bad line; the next journal can.
    Files::Write(directory / "journal", HeaderLines + std::string(MostJournal, '\n'));
    Open();
    EXPECT_EQ(JournalText(), HeaderLines) << "nor is a journal larger than any real one read";

    // One that would read whole, but for its size.
    Files::Write(directory / "a.0", "old");
    std::string valid = HeaderLines + "CLEAN a 3\n";
    while (valid.size() <= MostJournal) valid += "READ a\n";
    // With `a.0` in place and of the recorded length, a miss can only mean that the journal was
    // not used.
    Files::Write(directory / "journal", valid);
    Open();
    EXPECT_FALSE(Read("a")) << "a journal over its limit was read";
    EXPECT_EQ(JournalText(), HeaderLines);
}

TEST_F(JournalLruCacheTest, ReadsTheBackupOfAnInterruptedRebuildWithAnyLineEnds) {
    Files::Write(directory / "a.0", "old");
    // There is no journal here, so the backup is read in its place. The lines end in LF, CRLF and
    // a lone CR, and a READ of a key without a value neither spoils the rest nor creates an entry.
    Files::Write(directory / "journal.bkp", HeaderLines + "READ unknown\r\nCLEAN a 3\r");
    Open();
    EXPECT_EQ(Read("a"), "old");
    EXPECT_FALSE(Read("unknown"));
}

TEST_F(JournalLruCacheTest, TrimmingPassesOverEditsAndStopsWhenOnlyTheyAreLeft) {
    Open();
    Put("a", std::string(300, 'a'));
    Put("b", std::string(300, 'b'));
    const auto editor = cache->Edit("a");
    // Leaves `a` as the first to be trimmed, but it is being edited, so it is passed over and `b`
    // goes instead. That takes 600 bytes to 300, still over the limit of 100, and trimming has to
    // stop there instead of looping.
    Read("b");
    cache->SetMaxSize(100);
    EXPECT_EQ(cache->Size(), 300);
    EXPECT_FALSE(Read("b"));
    // With the edit over, `a` can be trimmed as well: 300 is over 100, so nothing is left.
    editor->Abort();
    EXPECT_EQ(cache->Size(), 0);
}

TEST_F(JournalLruCacheTest, AnEntryHasOneEditorAndASnapshotEditsOnlyItsOwnVersion) {
    Open();
    Put("k", "one");
    // Opened again, so the entry is one known from the journal and not from an edit in this cache.
    Open();
    auto snapshot = cache->Get("k");
    const auto editor = snapshot->Edit();
    EXPECT_FALSE(cache->Edit("k"));
    EXPECT_FALSE(cache->Remove("k"));
    editor->Put("two");
    // The editor reads the committed value, not the one just put.
    EXPECT_EQ(editor->StringAt(0), "one");
    editor->Commit();

    EXPECT_THROW(editor->Commit(), Base::InvalidOperationError);
    // The commit replaced the version this snapshot was taken of, so it can no longer start an
    // edit, though it still reads its old value.
    EXPECT_FALSE(snapshot->Edit());
    EXPECT_EQ(snapshot->StringAt(0), "one");
    // The editor is a temporary that is gone at the end of this statement. Its edit is dropped
    // with it, and `two` stays.
    cache->Edit("k")->Put("dropped without a commit");
    EXPECT_EQ(Read("k"), "two");
}

TEST_F(JournalLruCacheTest, AnEditorsStreamAppendsToItsOwnFileAndNeverThroughALinkOrIntoAPipe) {
    const fs::path outside = folder / "notes.txt";
    Files::Write(outside, "the player's own");
    const auto pipe = [](const fs::path& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << file; };
    const auto linkOut = [&](const fs::path& file) { fs::create_symlink(outside, file); };
    const auto stale = [](const fs::path& file) { Files::Write(file, "left by a crash "); };
    using Plant = std::function<void(const fs::path&)>;
    for (const Plant& plant : std::vector<Plant>{pipe, linkOut, stale}) {
        Open();
        const auto editor = cache->Edit("k");
        // Planted once the edit is open but before its writer is, so opening the writer is what
        // has to deal with it.
        plant(directory / "k.0.tmp");
        const auto started = std::chrono::steady_clock::now();
        // The first call has to start a new file, or the stale text would be committed ahead of
        // `one `. The second has to go on in that same file, or `one ` would be lost.
        editor->WriterInstanceAt(0)->Append("one ");
        editor->WriterInstanceAt(0)->Append("two");
        EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5)) << "waited for a pipe";
        editor->Commit();
        EXPECT_EQ(Read("k"), "one two");
        EXPECT_TRUE(cache->Remove("k"));
    }
    EXPECT_EQ(Files::Read(outside), "the player's own") << "written through a link";

    // The folder cleared from outside while an edit is open is made again.
    const auto editor = cache->Edit("k");
    fs::remove_all(directory);
    editor->WriterInstanceAt(0)->Append("again");
    EXPECT_EQ(Files::Read(directory / "k.0.tmp"), "again");
    // An entry holds one value here, so 0 is the only index accepted.
    EXPECT_THROW(editor->WriterInstanceAt(1), Base::ArgumentError);
    EXPECT_THROW(editor->WriterInstanceAt(-1), Base::ArgumentError);
}

TEST_F(JournalLruCacheTest, CommittingANewEntryWithoutItsValueFails) {
    Open();
    const auto editor = cache->Edit("k");
    EXPECT_THROW(editor->Commit(), Base::InvalidOperationError);
    EXPECT_FALSE(editor->Committed());
    // A new entry has no earlier value to fall back on, so the failed commit ends the edit and
    // REMOVE closes its DIRTY line.
    EXPECT_EQ(JournalText(), HeaderLines + "DIRTY k\nREMOVE k\n");
}

TEST_F(JournalLruCacheTest, RebuildsTheJournalAtTwoThousandRedundantLines) {
    Open();
    Put("k", "one");
    // Put leaves two lines for one entry, so one line is redundant. With 1998 reads there are
    // 1999, just under the threshold; the next read makes 2000, and the rebuild reduces the
    // journal to one CLEAN line.
    for (int i = 0; i < 1998; ++i) cache->Get("k");
    EXPECT_THAT(JournalText(), testing::EndsWith("READ k\n"));
    cache->Get("k");
    EXPECT_EQ(JournalText(), HeaderLines + "CLEAN k 3\n");
}

TEST_F(JournalLruCacheTest, StaysWholeUnderSeveralThreads) {
    // Ten keys of 100 bytes compete for 500, and the low threshold makes rebuilds frequent, so
    // eviction and rebuilding both happen amid the other calls.
    Open(500, 20);
    const auto work = [this](int seed) {
        for (int i = 0; i < 300; ++i) {
            // As 7 and 10 share no factor, each thread passes through all ten keys, starting from
            // a different one.
            const std::string key(1, static_cast<char>('a' + (i * 7 + seed) % 10));
            const std::string value(100, key[0]);
            Put(key, value);
            // Another thread may have removed or evicted the key, so a miss is accepted. The value
            // depends on the key alone, so a hit must match whichever thread wrote it.
            EXPECT_EQ(Read(key).value_or(value), value);
            if (i % 9 == 0) cache->Remove(key);
        }
    };
    {
        // The threads are joined at the end of this block, so the size below is read when no work
        // is left.
        std::vector<std::jthread> threads;
        for (int seed = 0; seed < 6; ++seed) threads.emplace_back(work, seed);
    }
    const std::int64_t size = cache->Size();
    Open(500);
    EXPECT_EQ(cache->Size(), size);
    EXPECT_LE(size, 500);
    // Leaves out the journal itself. Each remaining file must be a value of 100 bytes, so a
    // leftover temporary file would break the sum.
    const auto valueFiles = std::distance(fs::directory_iterator(directory), {}) - 1;
    EXPECT_EQ(valueFiles * 100, size);
}

// Each operation on the disk of a cache in use (opened, an entry replaced and one added, one read, one removed, and the
// journal rebuilt) fails in turn. What was under way fails; once the cache is opened again, each entry holds a whole
// value, old or new, or is simply missing, and nothing was done outside its folder.
TEST_F(JournalLruCacheTest, EachOperationOnTheDiskFailingInTurnLeavesEachEntryWholeOrMissing) {
    Base::FailingDisk disk;
    const auto attempt = [](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::runtime_error&) {
            // The disk's failure, or one that follows from it, such as a closed cache.
        }
    };
    const auto use = [&](std::optional<std::size_t> failing) {
        cache = nullptr;
        fs::remove_all(directory);
        Open();
        Put("a", "old a");
        Put("c", "sea");
        // Set only after the first two entries are written, so each run starts from the same whole
        // values.
        if (failing) disk.FailAt(*failing);
        if (!failing) disk.Fail(std::nullopt);
        // The low threshold lets the few steps below bring about a rebuild of the journal.
        attempt([&] { Open(1000, 4); });
        attempt([&] { Put("a", "new a"); });
        attempt([&] { Put("b", "bee"); });
        attempt([&] { Read("a"); });
        attempt([&] { cache->Remove("c"); });
        attempt([&] { cache->Dispose(); });
        cache = nullptr;
    };

    // A run without a failure lists the operations; the loop then repeats the same steps once for
    // each, with that one failing.
    use(std::nullopt);
    const std::vector<Base::FailingDisk::Operation> operations = disk.Heard();
    // Without this, a disk that heard nothing would leave the loop empty and the test would pass.
    ASSERT_GE(operations.size(), 10u);
    const auto isRebuilt = [](const auto& operation) { return operation.Path.filename() == "journal.tmp"; };
    ASSERT_GE(std::ranges::count_if(operations, isRebuilt), 2) << "opened, and rebuilt once in use";
    for (std::size_t index = 0; index < operations.size(); ++index) {
        SCOPED_TRACE(operations[index].ToString());
        use(index);
        EXPECT_TRUE(disk.HasFailed());
        for (const auto& operation : disk.Heard()) {
            EXPECT_EQ(operation.Path.parent_path(), directory) << operation.ToString();
        }
        // Lifted before the cache is opened again, so what is checked is the recovery and not a
        // second failure.
        disk.Fail(std::nullopt);
        Open();
        // `a` had a value before the run, so either is right; `b` had none, and `c` was to be
        // removed, so each of those has one possible value.
        EXPECT_THAT(Read("a"), testing::AnyOf(std::optional<std::string>("old a"), "new a", std::nullopt));
        EXPECT_THAT(Read("b"), testing::AnyOf(std::optional<std::string>("bee"), std::nullopt));
        EXPECT_THAT(Read("c"), testing::AnyOf(std::optional<std::string>("sea"), std::nullopt));
        if (HasFailure()) break;
    }
    RecordProperty("operations", static_cast<int>(operations.size()));
}

}  // namespace
}  // namespace Pluvo
