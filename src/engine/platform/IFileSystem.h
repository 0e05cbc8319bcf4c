#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// The file operations that the player's data depends on, injected so that each can be made to fail.
/// A failure is a `Base::IoError`.
class IFileSystem {
public:
    using Path = std::filesystem::path;

    virtual ~IFileSystem() = default;

    virtual bool Exists(const Path& path) = 0;
    virtual std::string Read(const Path& path) = 0;
    /// Makes the missing folders first. The bytes are not on the disk until they are synced.
    virtual void Write(const Path& path, std::string_view bytes) = 0;
    /// Waits until a file's bytes, or a folder's list of names, are on the disk.
    virtual void Sync(const Path& path) = 0;
    /// Replaces the target in one step.
    virtual void Rename(const Path& from, const Path& to) = 0;
};

}  // namespace Engine
