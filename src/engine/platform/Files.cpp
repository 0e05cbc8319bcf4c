#include "engine/platform/Files.h"

#include <fmt/format.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <mutex>
#include <utility>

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
    std::shared_ptr<const Watcher> watcher;
    {
        const std::lock_guard lock(slot.Mutex);
        watcher = slot.Current;
    }
    if (!watcher) return false;
    const int error = (*watcher)(operation, path);
    if (error == 0) return false;
    errno = error;
    return true;
}

int OpenOwn(const fs::path& path, int flags, mode_t mode = 0) {
    if (IsRefused(Operation::Open, path)) return -1;
    return ::open(path.c_str(), flags, mode);
}

}  // namespace

std::string Read(const fs::path& path) {
    const Stream file{std::fopen(path.c_str(), "rbe"), std::fclose};
    if (!file) ThrowLastError("read", path);
    std::string bytes;
    std::array<char, 65536> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get()))
        bytes.append(block.data(), count);
    if (std::ferror(file.get())) ThrowLastError("read", path);
    return bytes;
}

namespace {

/// What the file is counts as its content: one of another kind or size is unreadable, a `FormatError`. Only what
/// keeps a file from being read at all (it is missing, or may not be opened) is an `IoError`.
std::string ReadFile(const fs::path& path, std::size_t maxSize, bool followsLinks) {
    // Opening a pipe for reading would wait for a writer, so the file is opened without waiting and looked at first.
    const int descriptor =
        ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | (followsLinks ? 0 : O_NOFOLLOW));
    if (descriptor < 0) {
        // A link that leads nowhere, or round in a loop, is there but is no file to read.
        const int reason = errno;
        struct stat link{};
        if ((reason == ENOENT || reason == ELOOP) && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            throw Base::FormatError(fmt::format("cannot read {}: {}", path.string(),
                                                followsLinks ? "a link to no regular file" : "a link"));
        }
        errno = reason;
        ThrowLastError("read", path);
    }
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
    if (static_cast<std::uintmax_t>(facts.st_size) > maxSize) throw tooLarge();
    ::fcntl(descriptor, F_SETFL, ::fcntl(descriptor, F_GETFL) & ~O_NONBLOCK);

    // The file may grow while it is read.
    std::string bytes;
    std::array<char, 65536> block;
    while (const size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        if (count > maxSize - bytes.size()) throw tooLarge();
        bytes.append(block.data(), count);
    }
    if (std::ferror(file.get())) ThrowLastError("read", path);
    return bytes;
}

/// Writes every byte, however many calls it takes.
void WriteAll(int descriptor, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        const ssize_t written =
            IsRefused(Operation::Write, path) ? -1 : ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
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

std::string ReadRegular(const fs::path& path, std::size_t maxSize) {
    return ReadFile(path, maxSize, true);
}

std::string ReadOwn(const fs::path& path, std::size_t maxSize) {
    return ReadFile(path, maxSize, false);
}

void Write(const fs::path& path, std::string_view bytes) {
    std::error_code reportedByOpen;
    fs::create_directories(path.parent_path(), reportedByOpen);
    Stream file{std::fopen(path.c_str(), "wbe"), std::fclose};
    if (!file) ThrowLastError("write", path);
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    if (!written || std::fclose(file.release()) != 0) ThrowLastError("write", path);
}

void WriteFresh(const fs::path& path, std::string_view bytes) {
    std::error_code reportedByOpen;
    fs::create_directories(path.parent_path(), reportedByOpen);
    const int flags = OwnFileFlags | O_CREAT | O_EXCL;
    int descriptor = OpenOwn(path, flags, 0666);
    if (descriptor < 0 && errno == EEXIST) {
        // Taking a name away never follows a link; a folder stays, and fails.
        const bool isGone = !IsRefused(Operation::Remove, path) && ::unlink(path.c_str()) == 0;
        if (!isGone && errno != ENOENT) ThrowLastError("write", path);
        descriptor = OpenOwn(path, flags, 0666);
    }
    if (descriptor < 0) ThrowLastError("write", path);
    WriteAll(descriptor, bytes, path);
    if (::close(descriptor) != 0) ThrowLastError("write", path);
}

AppendedFile::AppendedFile(fs::path path) : _path(std::move(path)) {
    std::error_code reportedByOpen;
    fs::create_directories(_path.parent_path(), reportedByOpen);
    _descriptor = OpenOwn(_path, OwnFileFlags | O_APPEND);
    if (_descriptor < 0 && errno == ENOENT) _descriptor = OpenOwn(_path, OwnFileFlags | O_CREAT | O_EXCL, 0666);
    // A link, a folder, or a pipe that nothing reads.
    const auto other = [&] {
        return Base::FormatError(fmt::format("cannot write {}: not a regular file", _path.string()));
    };
    if (_descriptor < 0) {
        if (errno == ELOOP || errno == EISDIR || errno == ENXIO) throw other();
        ThrowLastError("write", _path);
    }
    struct stat facts{};
    if (::fstat(_descriptor, &facts) != 0) {
        const int reason = errno;
        ::close(std::exchange(_descriptor, -1));
        errno = reason;
        ThrowLastError("write", _path);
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
    if (_descriptor < 0) throw Base::IoError(fmt::format("cannot write {}: it is closed", _path.string()));
    const int descriptor = std::exchange(_descriptor, -1);
    WriteAll(descriptor, bytes, _path);
    _descriptor = descriptor;
    _size += bytes.size();
}

void Rename(const fs::path& from, const fs::path& to) {
    if (IsRefused(Operation::Rename, to) || std::rename(from.c_str(), to.c_str()) != 0) ThrowLastError("replace", to);
}

bool Remove(const fs::path& path) {
    if (!IsRefused(Operation::Remove, path) && ::unlink(path.c_str()) == 0) return true;
    if (errno == ENOENT) return false;
    ThrowLastError("remove", path);
}

void Sync(const fs::path& path) {
    // A pipe put in a file's place must not hold the save.
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (file < 0) ThrowLastError("sync", path);
    // EINVAL is the answer of a file system that has nothing to sync.
    const bool synced = (!IsRefused(Operation::Sync, path) && ::fsync(file) == 0) || errno == EINVAL;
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
    slot.Current = watcher ? std::make_shared<const Watcher>(std::move(watcher)) : nullptr;
    slot.IsSet.store(slot.Current != nullptr, std::memory_order_release);
}

fs::path AssetFolder() {
    const fs::path executableFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path beside = executableFolder / "assets";
    const fs::path installed = executableFolder.parent_path() / "share/borea/assets";
    return !fs::is_directory(beside) && fs::is_directory(installed) ? installed : beside;
}

void ThrowLastError(std::string_view verb, const fs::path& path) {
    const std::string reason = std::generic_category().message(errno);
    throw Base::IoError(fmt::format("cannot {} {}: {}", verb, path.string(), reason));
}

}  // namespace Engine::Files
