#include "engine/platform/DiskFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "engine/platform/Files.h"

namespace Engine {

bool DiskFileSystem::Exists(const Path& path) {
    struct stat status;
    if (lstat(path.c_str(), &status) == 0) return true;
    if (errno != ENOENT) Files::ThrowLastError("look for", path);
    return false;
}

std::string DiskFileSystem::Read(const Path& path) {
    return Files::Read(path);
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

}  // namespace Engine
