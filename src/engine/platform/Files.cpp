/*
 * Reads, writes, lists, renames and removes files through POSIX calls, and turns the `errno` of a
 * failed call into an exception in `ThrowLastError`. Operations on an `OwnPath` first walk from
 * the root to the parent folder in `OpenFolder`, then act on the last name relative to that open
 * folder, so a link put in the way later cannot redirect them. Functions that take a plain path
 * let the system resolve it. As `errno` carries the reason up to the throw, nothing that may
 * change it can come between. The watcher is the one shared state, and its refusals travel the
 * same way.
 */
#include "engine/platform/Files.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Errors.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;
using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

/// Where the watcher of `Watch` is kept. The one static of the file layer: a seam for tests, empty in the game, and
/// shared by every thread that writes.
struct WatcherSlot {
    std::atomic<bool> IsSet = false;
    std::mutex Mutex;
    std::shared_ptr<const Watcher> Current;
};

WatcherSlot& TheWatcherSlot() {
    static WatcherSlot slot;
    return slot;
}

/// Whether the watcher fails the operation; its error number is then in `errno`, as the system would have left it.
bool IsRefused(Operation operation, const fs::path& path) {
    WatcherSlot& slot = TheWatcherSlot();
    if (!slot.IsSet.load(std::memory_order_acquire)) return false;
    // The pointer is copied under the lock and called outside it: the copy keeps the watcher alive
    // if `Watch` replaces it meanwhile, and the watcher may itself call `Watch` without deadlock.
    std::shared_ptr<const Watcher> watcher;
    {
        const std::lock_guard lock(slot.Mutex);
        watcher = slot.Current;
    }
    // Another thread may have cleared the watcher after `IsSet` was read.
    if (!watcher) return false;
    const int error = (*watcher)(operation, path);
    if (error == 0) return false;
    errno = error;
    return true;
}

/// A descriptor that is closed when it goes.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : _descriptor(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : _descriptor(std::exchange(other._descriptor, -1)) {}
    // Swaps instead of closing: the descriptor held so far goes to `other` and is closed with it.
    // In `OpenFolder` that closes the upper folder at the end of each step.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(_descriptor, other._descriptor);
        return *this;
    }
    ~Descriptor() {
        if (_descriptor >= 0) ::close(_descriptor);
    }
    int Get() const { return _descriptor; }
    int Release() { return std::exchange(_descriptor, -1); }
    explicit operator bool() const { return _descriptor >= 0; }

private:
    int _descriptor;
};

constexpr int FolderFlags = O_RDONLY | O_DIRECTORY | O_CLOEXEC;

// `at` must be the open folder above the failed step, as only the last part of `step` is looked up
// in it. The look serves the wording alone; if it fails, the message says "not a folder".
[[noreturn]] void ThrowNoFolderOfItsOwn(std::string_view verb, const OwnPath& path, const fs::path& step, int at) {
    struct stat facts{};
    const bool isLink =
        ::fstatat(at, step.filename().c_str(), &facts, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(facts.st_mode);
    throw Base::FormatError(fmt::format("cannot {} {}: {} is {}", verb, path.Full().string(), step.string(),
                                        isLink ? "a link, not a folder of the game's own" : "not a folder"));
}

/// Opens the folder step by step from its root, never through a link, and makes each missing one when asked. A folder
/// that is missing gives none when it is not to be made.
Descriptor OpenFolder(const OwnPath& folder, bool makes, std::string_view verb, const OwnPath& forWhat) {
    if (makes) {
        // An error here is dropped because the open below meets the same obstacle and reports it.
        std::error_code reportedByOpen;
        fs::create_directories(folder.Root(), reportedByOpen);
    }
    // A bare name such as "save.json" has an empty root, which stands for the current folder.
    Descriptor current{::open(folder.Root().empty() ? "." : folder.Root().c_str(), FolderFlags)};
    if (!current) {
        if (errno == ENOENT && !makes) return Descriptor{};
        ThrowLastError(verb, forWhat.Full());
    }
    fs::path reached = folder.Root();
    for (const fs::path& step : folder.Inside()) {
        reached /= step;
        // `EEXIST` is accepted whatever has the name, since the open below decides whether it is a
        // real folder.
        if (makes && ::mkdirat(current.Get(), step.c_str(), 0777) != 0 && errno != EEXIST) {
            ThrowLastError(verb, forWhat.Full());
        }
        // Each step is looked up in the folder just opened, not by its full path. For the root
        // "/data" and the inside "saves/old", this opens "saves" in "/data", then "old" in that.
        Descriptor next{::openat(current.Get(), step.c_str(), FolderFlags | O_NOFOLLOW)};
        if (!next) {
            if (errno == ENOENT && !makes) return Descriptor{};
            // A refused link can show as either error, and a plain file as `ENOTDIR`, so the name
            // is looked at again to tell them apart.
            if (errno == ELOOP || errno == ENOTDIR) ThrowNoFolderOfItsOwn(verb, forWhat, reached, current.Get());
            ThrowLastError(verb, forWhat.Full());
        }
        current = std::move(next);
    }
    return current;
}

/// The folder that holds a file of the game's own.
Descriptor OpenParent(const OwnPath& file, bool makes, std::string_view verb) {
    return OpenFolder(file.Parent(), makes, verb, file);
}

// A refusal by the watcher looks like a failed `openat`, -1 with `errno` set, so callers handle
// both alike. `mode` counts only when `flags` hold `O_CREAT`.
int OpenOwn(int folder, const OwnPath& path, int flags, mode_t mode = 0) {
    if (IsRefused(Operation::Open, path.Full())) return -1;
    return ::openat(folder, path.Name().c_str(), flags, mode);
}

}  // namespace

std::string Read(const fs::path& path) {
    const Stream file{std::fopen(path.c_str(), "rbe"), std::fclose};
    if (!file) ThrowLastError("read", path);
    std::string bytes;
    std::array<char, 65536> block;
    // `fread` gives 0 both at the end and on an error, so `ferror` has to tell them apart
    // afterwards.
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    if (std::ferror(file.get())) ThrowLastError("read", path);
    return bytes;
}

namespace {

/// What the file is counts as its content: one of another kind or size is unreadable, a `FormatError`. Only what
/// keeps a file from being read at all (it is missing, or may not be opened) is an `IoError`. `folder` is where the
/// name is looked up.
std::string ReadFile(int folder, const fs::path& name, const fs::path& path, std::size_t maxSize, bool followsLinks) {
    // Opening a pipe for reading would wait for a writer, so the file is opened without waiting and looked at first.
    const int descriptor =
        ::openat(folder, name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followsLinks ? 0 : O_NOFOLLOW));
    if (descriptor < 0) {
        // A link that leads nowhere, or round in a loop, is there but is no file to read.
        const int reason = errno;
        // Looking at the name itself separates two cases of `ENOENT`: a dangling link is found
        // here and is a `FormatError`, a missing file is not found and stays an `IoError`. This
        // look can overwrite `errno`, hence the saved `reason`.
        struct stat link{};
        if ((reason == ENOENT || reason == ELOOP) && ::fstatat(folder, name.c_str(), &link, AT_SYMLINK_NOFOLLOW) == 0 &&
            S_ISLNK(link.st_mode)) {
            throw Base::FormatError(fmt::format("cannot read {}: {}", path.string(),
                                                followsLinks ? "a link to no regular file" : "a link"));
        }
        errno = reason;
        ThrowLastError("read", path);
    }
    // From here the stream owns the descriptor and closes it on the throws further down. When
    // `fdopen` fails it owns nothing, so the descriptor is closed by hand.
    const Stream file{::fdopen(descriptor, "rb"), std::fclose};
    if (!file) {
        ::close(descriptor);
        ThrowLastError("read", path);
    }
    struct stat facts{};
    if (::fstat(descriptor, &facts) != 0) ThrowLastError("read", path);
    if (!S_ISREG(facts.st_mode)) {
        throw Base::FormatError(fmt::format("cannot read {}: not a regular file", path.string()));
    }
    const auto tooLarge = [&] {
        return Base::FormatError(fmt::format("cannot read {}: larger than {} bytes", path.string(), maxSize));
    };
    // Turns a large file away before any of it is read. Some files, as those under /proc, report a
    // size of 0, so the loop counts as well.
    if (static_cast<std::uintmax_t>(facts.st_size) > maxSize) throw tooLarge();
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);

    // The file may grow while it is read.
    std::string bytes;
    std::array<char, 65536> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        // The subtraction cannot wrap, as `bytes` never grows past `maxSize`. With a `maxSize` of
        // 70000, a first block of 65536 leaves room for 4464: a second block of 4464 passes, one
        // of 4465 throws.
        if (count > maxSize - bytes.size()) throw tooLarge();
        bytes.append(block.data(), count);
    }
    if (std::ferror(file.get())) ThrowLastError("read", path);
    return bytes;
}

/// Writes every byte, however many calls it takes.
void WriteAll(int descriptor, std::string_view bytes, const fs::path& path) {
    // `write` may take fewer bytes than offered: if it takes 4 of 10, the next round offers the
    // other 6. The watcher is asked before each call, and empty input makes no call.
    while (!bytes.empty()) {
        const ssize_t written =
            IsRefused(Operation::Write, path) ? -1 : ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        // On failure the descriptor is closed here, so a caller must not close it again; after a
        // normal return it is still the caller's to close. A result of 0 sets no `errno`, so `EIO`
        // is given instead.
        if (written <= 0) {
            const int reason = written < 0 ? errno : EIO;
            ::close(descriptor);
            errno = reason;
            ThrowLastError("write", path);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

/// Neither follows a link nor waits for a reader of a pipe.
constexpr int OwnFileFlags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;

}  // namespace

OwnPath::OwnPath(const fs::path& path) : _root(path.parent_path()), _inside(path.filename()) {}

// Normalising first lets a detour that stays inside pass: "a/../b" becomes "b", and "a/.." becomes
// "." and then the root itself. "a/../../b" still holds ".." and throws. So does an absolute path,
// which would replace the root when joined to it.
OwnPath::OwnPath(fs::path root, const fs::path& inside) : _root(std::move(root)), _inside(inside.lexically_normal()) {
    if (_inside == ".") _inside.clear();
    const bool leaves = std::ranges::any_of(_inside, [](const fs::path& step) { return step == ".." || step == "."; });
    if (_inside.is_absolute() || leaves) {
        throw Base::ArgumentError(fmt::format("{} does not lead into {}", inside.string(), _root.string()));
    }
}

OwnPath OwnPath::Parent() const {
    // "saves/old" gives "saves", and "saves" gives an empty inside, the root.
    return {_root, _inside.parent_path()};
}

OwnPath OwnPath::WithSuffix(std::string_view suffix) const {
    return {_root, fs::path(_inside) += suffix};
}

std::string ReadRegular(const fs::path& path, std::size_t maxSize) {
    return ReadFile(AT_FDCWD, path, path, maxSize, true);
}

std::string ReadOwn(const OwnPath& path, std::size_t maxSize) {
    const Descriptor folder = OpenParent(path, false, "read");
    if (!folder) {
        errno = ENOENT;
        ThrowLastError("read", path.Full());
    }
    return ReadFile(folder.Get(), path.Name(), path.Full(), maxSize, false);
}

// Opened without truncating, so that a device or a pipe that a reader holds is left as it was.
void Write(const fs::path& path, std::string_view bytes) {
    std::error_code reportedByOpen;
    fs::create_directories(path.parent_path(), reportedByOpen);
    Descriptor file{::open(path.c_str(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666)};
    const auto other = [&](std::string_view what) {
        return Base::FormatError(fmt::format("cannot write {}: {}", path.string(), what));
    };
    // Opened without waiting, a pipe with no reader answers `ENXIO`. One that has a reader opens,
    // and is turned away by the check of its kind below.
    if (!file && errno == ENXIO) throw other("a pipe that nothing reads, not a regular file");
    if (!file && errno == EISDIR) throw other("a folder, not a regular file");
    if (!file) ThrowLastError("write", path);
    struct stat facts{};
    if (::fstat(file.Get(), &facts) != 0) ThrowLastError("write", path);
    if (!S_ISREG(facts.st_mode)) throw other("not a regular file");
    if (::ftruncate(file.Get(), 0) != 0) ThrowLastError("write", path);
    ::fcntl(file.Get(), F_SETFL, ::fcntl(file.Get(), F_GETFL) & ~O_NONBLOCK);
    // `WriteAll` closes the descriptor when it throws, so `file` has to let go first or it would
    // be closed twice. The last close is checked because some file systems report a failed write
    // only then.
    const int descriptor = file.Release();
    WriteAll(descriptor, bytes, path);
    if (::close(descriptor) != 0) ThrowLastError("write", path);
}

void WriteFresh(const OwnPath& path, std::string_view bytes) {
    const Descriptor folder = OpenParent(path, true, "write");
    const int flags = OwnFileFlags | O_CREAT | O_EXCL;
    int descriptor = OpenOwn(folder.Get(), path, flags, 0666);
    // `O_EXCL` fails on anything at the name, even a link that leads nowhere. The name is then
    // removed and the open tried once more. `ENOENT` from the removal means that it is already
    // gone, which serves as well; if the name is filled again in between, the second open fails
    // and that error is thrown.
    if (descriptor < 0 && errno == EEXIST) {
        // Taking a name away never follows a link; a folder stays, and fails.
        const bool isGone =
            !IsRefused(Operation::Remove, path.Full()) && ::unlinkat(folder.Get(), path.Name().c_str(), 0) == 0;
        if (!isGone && errno != ENOENT) ThrowLastError("write", path.Full());
        descriptor = OpenOwn(folder.Get(), path, flags, 0666);
    }
    if (descriptor < 0) ThrowLastError("write", path.Full());
    WriteAll(descriptor, bytes, path.Full());
    if (::close(descriptor) != 0) ThrowLastError("write", path.Full());
}

void MakeFolders(const OwnPath& folder) {
    OpenFolder(folder, true, "make", folder);
}

std::vector<Entry> List(const OwnPath& folder) {
    Descriptor opened = OpenFolder(folder, false, "list", folder);
    std::vector<Entry> entries;
    if (!opened) return entries;
    // `fdopendir` takes the descriptor over only on success, so `opened` lets go after the check
    // and still closes it on failure.
    const std::unique_ptr<DIR, int (*)(DIR*)> list{::fdopendir(opened.Get()), ::closedir};
    if (!list) ThrowLastError("list", folder.Full());
    opened.Release();
    while (const dirent* found = ::readdir(list.get())) {
        const std::string_view name = found->d_name;
        if (name == "." || name == "..") continue;
        struct stat facts{};
        // A name that is gone since `readdir` gave it is left out and does not fail the list.
        if (::fstatat(::dirfd(list.get()), found->d_name, &facts, AT_SYMLINK_NOFOLLOW) != 0) continue;
        using Kind = Entry::Kind;
        const Kind kind = S_ISREG(facts.st_mode) ? Kind::File : S_ISDIR(facts.st_mode) ? Kind::Folder : Kind::Other;
        // The Unix time is carried over to the file clock, whose epoch may differ, so that
        // `Modified` can be compared with other `file_time_type` values.
        const auto since = std::chrono::seconds(facts.st_mtim.tv_sec) + std::chrono::nanoseconds(facts.st_mtim.tv_nsec);
        const auto modified = fs::file_time_type::clock::from_sys(std::chrono::system_clock::time_point(
            std::chrono::duration_cast<std::chrono::system_clock::duration>(since)));
        entries.push_back({std::string(name), kind, static_cast<std::uintmax_t>(facts.st_size), modified});
    }
    return entries;
}

namespace {

/// Whatever stands at the name in that folder, and all it holds; a folder is entered only from its parent, so a link
/// is taken away as itself.
void RemoveTree(int folder, const std::string& name, const fs::path& path) {
    struct stat facts{};
    if (::fstatat(folder, name.c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return;
        ThrowLastError("remove", path);
    }
    if (S_ISDIR(facts.st_mode)) {
        // `O_NOFOLLOW` makes this fail if the folder was swapped for a link after the look above.
        Descriptor inside{::openat(folder, name.c_str(), FolderFlags | O_NOFOLLOW)};
        if (!inside) ThrowLastError("remove", path);
        const std::unique_ptr<DIR, int (*)(DIR*)> list{::fdopendir(inside.Get()), ::closedir};
        if (!list) ThrowLastError("remove", path);
        inside.Release();
        // The names are gathered first, so the folder does not change while `readdir` goes through
        // it. Each level stays open while its children are removed, so a deep tree holds one
        // descriptor per level.
        std::vector<std::string> names;
        while (const dirent* found = ::readdir(list.get())) {
            const std::string_view held = found->d_name;
            if (held != "." && held != "..") names.emplace_back(held);
        }
        for (const std::string& held : names) RemoveTree(::dirfd(list.get()), held, path / held);
    }
    if (::unlinkat(folder, name.c_str(), S_ISDIR(facts.st_mode) ? AT_REMOVEDIR : 0) != 0 && errno != ENOENT) {
        ThrowLastError("remove", path);
    }
}

}  // namespace

bool RemoveAll(const OwnPath& path) {
    // The root is its own `Parent` and has no name to look up there, so it is refused before
    // anything is opened.
    if (path.Inside().empty()) throw Base::ArgumentError("cannot remove the root " + path.Root().string());
    const Descriptor folder = OpenParent(path, false, "remove");
    if (!folder) return false;
    // This look gives the answer to return, since `RemoveTree` passes over a missing name without
    // a word.
    struct stat facts{};
    if (::fstatat(folder.Get(), path.Name().c_str(), &facts, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno == ENOENT) return false;
        ThrowLastError("remove", path.Full());
    }
    RemoveTree(folder.Get(), path.Name(), path.Full());
    return true;
}

void MarkUsed(const OwnPath& path) {
    const Descriptor folder = OpenParent(path, false, "mark");
    if (!folder || ::utimensat(folder.Get(), path.Name().c_str(), nullptr, AT_SYMLINK_NOFOLLOW) != 0) {
        ThrowLastError("mark", path.Full());
    }
}

AppendedFile::AppendedFile(OwnPath path) : _path(std::move(path)) {
    const Descriptor folder = OpenParent(_path, true, "write");
    _descriptor = OpenOwn(folder.Get(), _path, OwnFileFlags | O_APPEND);
    // Creates only after `ENOENT`, and with `O_EXCL`, so whatever takes the name in between makes
    // this fail and is not opened.
    if (_descriptor < 0 && errno == ENOENT) {
        _descriptor = OpenOwn(folder.Get(), _path, OwnFileFlags | O_CREAT | O_EXCL, 0666);
    }
    // A link, a folder, or a pipe that nothing reads.
    const auto other = [&] {
        return Base::FormatError(fmt::format("cannot write {}: not a regular file", _path.Full().string()));
    };
    if (_descriptor < 0) {
        if (errno == ELOOP || errno == EISDIR || errno == ENXIO) throw other();
        ThrowLastError("write", _path.Full());
    }
    struct stat facts{};
    // A constructor that throws runs no destructor of its own class, so the descriptor is closed
    // by hand before both throws below.
    if (::fstat(_descriptor, &facts) != 0) {
        const int reason = errno;
        ::close(std::exchange(_descriptor, -1));
        errno = reason;
        ThrowLastError("write", _path.Full());
    }
    if (!S_ISREG(facts.st_mode)) {
        ::close(std::exchange(_descriptor, -1));
        throw other();
    }
    _size = static_cast<std::uintmax_t>(facts.st_size);
}

AppendedFile::~AppendedFile() {
    if (_descriptor >= 0) ::close(_descriptor);
}

void AppendedFile::Append(std::string_view bytes) {
    if (_descriptor < 0) throw Base::IoError(fmt::format("cannot write {}: it is closed", _path.Full().string()));
    // The member is emptied during the write because `WriteAll` closes the descriptor when it
    // throws. After a failure the object therefore stays closed: the destructor has nothing to
    // close, later calls throw, and `_size` leaves out any part that was written.
    const int descriptor = std::exchange(_descriptor, -1);
    WriteAll(descriptor, bytes, _path.Full());
    _descriptor = descriptor;
    _size += bytes.size();
}

void Rename(const OwnPath& from, const OwnPath& to) {
    const Descriptor fromFolder = OpenParent(from, false, "replace");
    const Descriptor toFolder = OpenParent(to, false, "replace");
    // A folder missing on either side is reported as `ENOENT` against the target; neither is made.
    if (!fromFolder || !toFolder) {
        errno = ENOENT;
        ThrowLastError("replace", to.Full());
    }
    if (IsRefused(Operation::Rename, to.Full()) ||
        ::renameat(fromFolder.Get(), from.Name().c_str(), toFolder.Get(), to.Name().c_str()) != 0) {
        ThrowLastError("replace", to.Full());
    }
}

bool Remove(const OwnPath& path) {
    const Descriptor folder = OpenParent(path, false, "remove");
    if (!folder) return false;
    // A refusal skips `unlinkat`, and its `errno` is judged below like the system's own, so a
    // watcher that answers `ENOENT` gives false.
    if (!IsRefused(Operation::Remove, path.Full()) && ::unlinkat(folder.Get(), path.Name().c_str(), 0) == 0)
        return true;
    if (errno == ENOENT) return false;
    ThrowLastError("remove", path.Full());
}

// Opens for reading only, which is enough for `fsync` and also works for a folder, as opening one
// for writing does not.
void Sync(const fs::path& path) {
    // A pipe put in a file's place must not hold the save.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (file < 0) ThrowLastError("sync", path);
    // EINVAL is the answer of a file system that has nothing to sync.
    const bool synced = (!IsRefused(Operation::Sync, path) && ::fsync(file) == 0) || errno == EINVAL;
    // Saved because the close may change `errno`. A close that fails is thrown first, even when
    // the sync failed too.
    const int reason = errno;
    if (::close(file) != 0) ThrowLastError("sync", path);
    if (!synced) {
        errno = reason;
        ThrowLastError("sync", path);
    }
}

std::string_view NameOf(Operation operation) {
    switch (operation) {
        case Operation::Open: return "open";
        case Operation::Write: return "write";
        case Operation::Sync: return "sync";
        case Operation::Rename: return "rename";
        case Operation::Remove: return "remove";
    }
    return "";
}

void Watch(Watcher watcher) {
    WatcherSlot& slot = TheWatcherSlot();
    const std::lock_guard lock(slot.Mutex);
    // The watcher and its flag change under one lock, so two calls at once cannot leave them
    // disagreeing. The release store pairs with the acquire load in `IsRefused`.
    slot.Current = watcher ? std::make_shared<const Watcher>(std::move(watcher)) : nullptr;
    slot.IsSet.store(slot.Current != nullptr, std::memory_order_release);
}

fs::path AssetFolder() {
    // On Linux this link leads to the running executable. For "/opt/game/bin/run" the candidates
    // are "/opt/game/bin/assets" and "/opt/game/share/borea/assets"; the first is also the answer
    // when neither exists.
    const fs::path executableFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = executableFolder / "assets";
    const fs::path installed = executableFolder.parent_path() / "share/borea/assets";
    return !fs::is_directory(beside) && fs::is_directory(installed) ? installed : beside;
}

void ThrowLastError(std::string_view verb, const fs::path& path) {
    // `errno` is read first, as the formatting below could change it.
    const std::string reason = std::generic_category().message(errno);
    throw Base::IoError(fmt::format("cannot {} {}: {}", verb, path.string(), reason));
}

}  // namespace Engine::Files
