#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files, for assets and tools. Failures are `Base::IoError`s that name the file and the reason. Any thread.
namespace Engine::Files {

std::string Read(const std::filesystem::path& path);

/// Reads a file that came from outside: only a regular file (a link to one counts) of at most `maxSize` bytes. A pipe,
/// a device, a folder, a link that leads to nothing or a larger file fails at once with a `FormatError`, without
/// waiting for a writer or reading on; a file that is missing or may not be opened is an `IoError`.
std::string ReadRegular(const std::filesystem::path& path, std::size_t maxSize);

/// As `ReadRegular`, for a file of the game's own: a link is no file of its own, and fails as a `FormatError`.
std::string ReadOwn(const std::filesystem::path& path, std::size_t maxSize);

/// Makes the missing folders first. Follows a link: for a place that the player chose, or a tool's output.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// Writes a file of the game's own anew. Whatever stands at the name is taken away first, a link itself and never
/// what it leads to, and the file is made there with `O_EXCL`, so nothing is ever written through a link or into a
/// pipe or a device. A folder at the name fails. Makes the missing folders first.
void WriteFresh(const std::filesystem::path& path, std::string_view bytes);

/// A file of the game's own that is added to. Any thread, one at a time.
class AppendedFile {
public:
    /// Opens the regular file at the name, without following a link or waiting for a reader, or makes it anew when
    /// nothing is there. Anything else at the name is left as it is and fails with a `FormatError`.
    explicit AppendedFile(std::filesystem::path path);
    ~AppendedFile();
    AppendedFile(const AppendedFile&) = delete;
    AppendedFile& operator=(const AppendedFile&) = delete;

    /// All the bytes, or an `IoError`.
    void Append(std::string_view bytes);
    std::uintmax_t Size() const { return _size; }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _descriptor = -1;
    std::uintmax_t _size = 0;
};

/// The cooked assets: beside the executable in a build tree, under `share/borea` when installed.
std::filesystem::path AssetFolder();

/// Throws the error for an operation that has just set `errno`: "cannot <verb> <path>: <reason>".
[[noreturn]] void ThrowLastError(std::string_view verb, const std::filesystem::path& path);

}  // namespace Engine::Files
