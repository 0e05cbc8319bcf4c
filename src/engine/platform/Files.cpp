#include "engine/platform/Files.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "base/Errors.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;
using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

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

// What the file is counts as its content: one of another kind or size is unreadable, a `FormatError`. Only what keeps
// a file from being read at all (it is missing, or may not be opened) is an `IoError`.
std::string ReadRegular(const fs::path& path, std::size_t maxSize) {
    // Opening a pipe for reading would wait for a writer, so the file is opened without waiting and looked at first.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (descriptor < 0) {
        // A link that leads nowhere, or round in a loop, is there but is no file to read.
        const int reason = errno;
        struct stat link{};
        if ((reason == ENOENT || reason == ELOOP) && ::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
            throw Base::FormatError(fmt::format("cannot read {}: a link to no regular file", path.string()));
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

void Write(const fs::path& path, std::string_view bytes) {
    std::error_code reportedByOpen;
    fs::create_directories(path.parent_path(), reportedByOpen);
    Stream file{std::fopen(path.c_str(), "wbe"), std::fclose};
    if (!file) ThrowLastError("write", path);
    const bool written = bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, file.get()) == 1;
    if (!written || std::fclose(file.release()) != 0) ThrowLastError("write", path);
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
