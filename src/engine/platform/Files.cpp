#include "engine/platform/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>

#include "base/Errors.h"

namespace Engine::Files {
namespace {

namespace fs = std::filesystem;
using Stream = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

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

std::string ReadRegular(const fs::path& path, std::size_t mostBytes) {
    // Not blocking, so that opening a pipe returns at once and is refused below.
    const Descriptor opened{open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)};
    const int file = opened.Value;
    if (file < 0) ThrowLastError("read", path);
    struct stat status;
    if (fstat(file, &status) != 0) ThrowLastError("read", path);
    if (!S_ISREG(status.st_mode)) throw Base::FormatError(fmt::format("{} is not a regular file", path.string()));
    const auto tooBig = [&] {
        return Base::FormatError(fmt::format("{} is larger than {} bytes", path.string(), mostBytes));
    };
    if (static_cast<std::size_t>(status.st_size) > mostBytes) throw tooBig();
    std::string bytes;
    std::array<char, 65536> block;
    for (;;) {
        const ssize_t count = read(file, block.data(), block.size());
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) ThrowLastError("read", path);
        if (count == 0) return bytes;
        // A file can grow while it is read.
        if (bytes.size() + static_cast<std::size_t>(count) > mostBytes) throw tooBig();
        bytes.append(block.data(), static_cast<std::size_t>(count));
    }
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
