#pragma once

#include <filesystem>
#include <functional>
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

/// Gives a file of the game's own another name in one step, taking the place of whatever has that name, a link itself
/// and never what it leads to. Fails as "cannot replace <to>: ...".
void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

/// Takes the name of a file of the game's own away, a link itself and never what it leads to, and tells whether
/// anything was there. A folder fails.
bool Remove(const std::filesystem::path& path);

/// Waits until a file's bytes, or a folder's list of names, are on the disk. Does not wait for a pipe's writer.
void Sync(const std::filesystem::path& path);

/// What the functions here do to the disk for the game's writers: making or opening a file, writing some of its
/// bytes, syncing it, renaming it (named by the name it gets) and taking its name away.
enum class Operation { Open, Write, Sync, Rename, Remove };

std::string_view NameOf(Operation operation);

/// Hears of each operation before it is done, with the file it is done to, on whichever thread does it. It answers 0
/// to let the operation go on, or an error number (`EIO`, `ENOSPC`...) to have it fail just as the disk would have
/// failed it: the function cleans up as it would then and throws the same `IoError`. This is the seam through which
/// tests count the operations of a run and fail each in turn; the game sets none, and an operation then costs one
/// atomic load. `Read`, `ReadRegular`, `ReadOwn` and `Write` are not heard.
using Watcher = std::function<int(Operation operation, const std::filesystem::path& path)>;

/// Sets the watcher for the whole process, or none when it is empty. Any thread; an operation under way when it
/// changes may still be heard by the one before.
void Watch(Watcher watcher);

/// The cooked assets: beside the executable in a build tree, under `share/borea` when installed.
std::filesystem::path AssetFolder();

/// Throws the error for an operation that has just set `errno`: "cannot <verb> <path>: <reason>".
[[noreturn]] void ThrowLastError(std::string_view verb, const std::filesystem::path& path);

}  // namespace Engine::Files
