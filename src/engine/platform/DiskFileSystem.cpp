/*
 * Carries out file operations on the disk, mostly through `Files`, and adds a lock that keeps a
 * second holder out of a folder. `errno` is set or restored wherever something else might have
 * changed it before `Files::ThrowLastError`.
 */
#include "engine/platform/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>

#include "base/Errors.h"
#include "engine/platform/Files.h"

namespace Engine {

FileKind DiskFileSystem::KindOf(const Path& path) {
    struct stat status;
    // `lstat` does not follow links, so a link to a regular file counts as `Other`.
    if (lstat(path.c_str(), &status) == 0) return S_ISREG(status.st_mode) ? FileKind::Regular : FileKind::Other;
    // `ENOTDIR` means that a parent in the path is a file, so nothing can exist there either.
    if (errno != ENOENT && errno != ENOTDIR) Files::ThrowLastError("look for", path);
    return FileKind::Missing;
}

std::string DiskFileSystem::Read(const Path& path, std::size_t mostBytes) {
    return Files::ReadRegular(path, mostBytes);
}

void DiskFileSystem::Write(const Path& path, std::string_view bytes) {
    Files::WriteFresh(path, bytes);
}

void DiskFileSystem::Sync(const Path& path) {
    Files::Sync(path);
}

void DiskFileSystem::Rename(const Path& from, const Path& to) {
    Files::Rename(from, to);
}

void DiskFileSystem::Remove(const Path& path) {
    if (Files::Remove(path)) return;
    errno = ENOENT;
    Files::ThrowLastError("remove", path);
}

// A lock of the folder itself leaves no file behind, and the system lets go of it when the process ends, however it
// ends.
std::shared_ptr<void> DiskFileSystem::Lock(const Path& folder) {
    std::error_code reportedByOpen;
    std::filesystem::create_directories(folder, reportedByOpen);
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0) Files::ThrowLastError("open", folder);
    // Fails at once instead of waiting for the holder.
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        // `close` may overwrite `errno`, so the reason is kept first.
        const int reason = errno;
        close(file);
        if (reason == EWOULDBLOCK) {
            throw Base::IoError(fmt::format("the game is already running with the data in {}", folder.string()));
        }
        errno = reason;
        Files::ThrowLastError("lock", folder);
    }
    // The lock lasts until the last copy of this pointer goes, which closes the descriptor.
    return std::shared_ptr<void>(new int(file), [](void* held) {
        close(*static_cast<int*>(held));
        delete static_cast<int*>(held);
    });
}

}  // namespace Engine
