#include "engine/platform/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdio>

#include "base/Errors.h"
#include "engine/platform/Files.h"

namespace Engine {
namespace {

/// An open file that is closed with its owner.
struct Descriptor {
    explicit Descriptor(int value) : Value(value) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (Value >= 0) close(Value);
    }

    int Value;
};

}  // namespace

FileKind DiskFileSystem::KindOf(const Path& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) == 0) return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Other;
    if (errno != ENOENT && errno != ENOTDIR) Files::ThrowLastError("look for", path);
    return FileKind::Missing;
}

// What the file is counts as its content: a file of another kind or size is unreadable, a `FormatError`. Only what
// keeps a file from being read at all is an `IoError`.
std::string DiskFileSystem::Read(const Path& path, std::size_t mostBytes) {
    // Not blocking, so that opening a pipe returns at once and is refused below.
    const Descriptor file{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    if (file.Value < 0) Files::ThrowLastError("read", path);
    struct stat status;
    if (fstat(file.Value, &status) != 0) Files::ThrowLastError("read", path);
    if (!S_ISREG(status.st_mode)) throw Base::FormatError(fmt::format("{} is not a regular file", path.string()));
    const auto tooBig = [&] {
        return Base::FormatError(fmt::format("{} is larger than {} bytes", path.string(), mostBytes));
    };
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes) throw tooBig();
    std::string bytes;
    std::array<char, 65536> block;
    for (;;) {
        const ssize_t count = read(file.Value, block.data(), block.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Files::ThrowLastError("read", path);
        if (count == 0) return bytes;
        // A file can grow while it is read.
        if (static_cast<std::size_t>(count) > mostBytes - bytes.size()) throw tooBig();
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
}

void DiskFileSystem::Write(const Path& path, std::string_view bytes) {
    Files::Write(path, bytes);
}

void DiskFileSystem::Sync(const Path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) Files::ThrowLastError("sync", path);
    // EINVAL is the answer of a file system that has nothing to sync.
    const bool synced = fsync(file) == 0 || errno == EINVAL;
    if (close(file) != 0 || !synced) Files::ThrowLastError("sync", path);
}

void DiskFileSystem::Rename(const Path& from, const Path& to) {
    if (std::rename(from.c_str(), to.c_str()) != 0) Files::ThrowLastError("replace", to);
}

void DiskFileSystem::Remove(const Path& path) {
    if (unlink(path.c_str()) != 0) Files::ThrowLastError("remove", path);
}

// A lock of the folder itself leaves no file behind, and the system lets go of it when the process ends, however it
// ends.
std::shared_ptr<void> DiskFileSystem::Lock(const Path& folder) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(folder, reportedByOpen);
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) Files::ThrowLastError("open", folder);
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        close(file);
        if (reason == EWOULDBLOCK) {
            throw Base::IoError(fmt::format("the game is already running with the data in {}", folder.string()));
        }
        errno = reason;
        Files::ThrowLastError("lock", folder);
    }
    return std::shared_ptr<void>(new int(file), [](void* held) {
        close(*static_cast<int*>(held));
        delete static_cast<int*>(held);
    });
}

}  // namespace Engine
