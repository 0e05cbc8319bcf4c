#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

/// What stands at a path, links not followed.
enum class FileKind { Missing, Regular, Other };

/// The file operations that the player's data depends on, injected so that each can be made to fail.
/// A failure is a `Base::IoError`.
class IFileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~IFileSystem() = default;

    virtual FileKind KindOf(const Path& path) = 0;
    bool Exists(const Path& path) { return KindOf(path) != FileKind::Missing; }
    /// Reads a regular file of at most that many bytes. A file of another kind, or a bigger one, is a
    /// `Base::FormatError`, and so never blocks or fills the memory.
    virtual std::string Read(const Path& path, std::size_t mostBytes) = 0;
    /// Makes the file anew, never through a link, and the missing folders first. The bytes are not on the disk until
    /// they are synced.
    virtual void Write(const Path& path, std::string_view bytes) = 0;
    /// Waits until a file's bytes, or a folder's list of names, are on the disk.
    virtual void Sync(const Path& path) = 0;
    /// Replaces the target in one step.
    virtual void Rename(const Path& from, const Path& to) = 0;
    /// Removes a file, not a folder.
    virtual void Remove(const Path& path) = 0;
    /// Holds the folder for this process until the handle is released. Throws an `IoError` while another process,
    /// or another handle, holds it.
    virtual std::shared_ptr<void> Lock(const Path& folder) = 0;
};

}  // namespace Engine
