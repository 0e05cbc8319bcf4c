#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Whole files, for assets and tools. Failures are `Base::IoError`s that name the file and the reason. Any thread.
namespace Engine::Files {

std::string Read(const std::filesystem::path& path);

/// Reads a file that came from outside: only a regular file (a link to one counts) of at most `maxSize` bytes. A pipe,
/// a device, a folder, a link that leads to nothing or a larger file fails at once with a `FormatError`, without
/// waiting for a writer or reading on; a file that is missing or may not be opened is an `IoError`.
std::string ReadRegular(const std::filesystem::path& path, std::size_t maxSize);

/// A name in a folder of the game's own. `Root` is a folder that the player or the system chose, reached as it stands,
/// links and all; each step of the way down from it is a real folder, never a link, opened from the one above it, so
/// nothing done here leaves the root whatever is put in the way. A path given as it is has only its last part for the
/// game's own: the folder it is in is the root.
class OwnPath {
public:
    OwnPath() = default;
    OwnPath(const std::filesystem::path& path);  // NOLINT(google-explicit-constructor): a path is the common case
    /// The way down is relative, without "." or "..".
    OwnPath(std::filesystem::path root, const std::filesystem::path& inside);

    const std::filesystem::path& Root() const { return _root; }
    const std::filesystem::path& Inside() const { return _inside; }
    std::filesystem::path Full() const { return _inside.empty() ? _root : _root / _inside; }
    std::string Name() const { return _inside.filename().string(); }
    /// The folder it is in; the root's own is the root.
    OwnPath Parent() const;
    OwnPath operator/(const std::filesystem::path& name) const { return {_root, _inside / name}; }
    /// The same name with more at its end, as "journal" and "journal.tmp".
    OwnPath WithSuffix(std::string_view suffix) const;
    bool operator==(const OwnPath&) const = default;

private:
    std::filesystem::path _root;
    std::filesystem::path _inside;
};

/// As `ReadRegular`, for a file of the game's own: a link is no file of its own, and fails as a `FormatError`, as does
/// a link on the way to it.
std::string ReadOwn(const OwnPath& path, std::size_t maxSize);

/// Makes the missing folders first. Follows a link: for a place that the player chose, or a tool's output. Only a
/// regular file is written, and nothing waits for a reader: a pipe, a device or a folder there fails at once with a
/// `FormatError` and is left as it is.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// Writes a file of the game's own anew. Whatever stands at the name is taken away first, a link itself and never
/// what it leads to, and the file is made there with `O_EXCL`, so nothing is ever written through a link or into a
/// pipe or a device. A folder at the name fails. Makes the missing folders first; a link or a file on the way is no
/// folder of the game's own and fails as a `FormatError`, left as it is.
void WriteFresh(const OwnPath& path, std::string_view bytes);

/// Makes the folder and those on the way to it that are missing, each a real folder, as `WriteFresh` does.
void MakeFolders(const OwnPath& folder);

/// What stands in a folder of the game's own, links not followed.
struct Entry {
    enum class Kind { File, Folder, Other };
    std::string Name;
    Kind Is = Kind::Other;
    std::uintmax_t Size = 0;
    std::filesystem::file_time_type Modified;
};

/// In no order; none when the folder is missing. A link on the way fails as a `FormatError`.
std::vector<Entry> List(const OwnPath& folder);

/// Takes away what stands at the name with all it holds, links themselves and never what they lead to, and tells
/// whether anything was there. A link on the way to it fails as a `FormatError`, and nothing is removed.
bool RemoveAll(const OwnPath& path);

/// Gives a file of the game's own the time of now as its last change, a link itself never.
void MarkUsed(const OwnPath& path);

/// A file of the game's own that is added to. Any thread, one at a time.
class AppendedFile {
public:
    /// Opens the regular file at the name, without following a link or waiting for a reader, or makes it anew when
    /// nothing is there. Anything else at the name, or on the way to it, is left as it is and fails with a
    /// `FormatError`.
    explicit AppendedFile(OwnPath path);
    ~AppendedFile();
    AppendedFile(const AppendedFile&) = delete;
    AppendedFile& operator=(const AppendedFile&) = delete;

    /// All the bytes, or an `IoError`.
    void Append(std::string_view bytes);
    std::uintmax_t Size() const { return _size; }
    std::filesystem::path Path() const { return _path.Full(); }

private:
    OwnPath _path;
    int _descriptor = -1;
    std::uintmax_t _size = 0;
};

/// Gives a file of the game's own another name in one step, taking the place of whatever has that name, a link itself
/// and never what it leads to. Fails as "cannot replace <to>: ...".
void Rename(const OwnPath& from, const OwnPath& to);

/// Takes the name of a file of the game's own away, a link itself and never what it leads to, and tells whether
/// anything was there. A folder fails.
bool Remove(const OwnPath& path);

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
