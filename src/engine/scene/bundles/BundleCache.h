#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/Files.h"
#include "engine/scene/bundles/Hash128.h"

namespace Engine {

/// Downloaded bundle files in one directory, by name and version. The least recently used go when it outgrows its
/// size. Nothing it does goes through a link on the way into it or in it: such a link is left as it is, and what would
/// have been kept behind it is not. Any thread.
class BundleCache {
public:
    /// A larger file is neither kept nor read.
    static constexpr std::int64_t MaxFileSize = std::int64_t{64} << 20;

    /// Clears what an interrupted download left.
    explicit BundleCache(Files::OwnPath path);

    std::filesystem::path Path() const { return _path.Full(); }
    const Files::OwnPath& Place() const { return _path; }
    /// In bytes. Applies from the next `Store` on.
    void SetMaxSize(std::int64_t maxSize) { _maxSize = maxSize; }

    std::vector<Hash128> Versions(std::string_view name) const;

    /// The file's bytes, or none when it is absent or unreadable. Anything but a regular file of at most
    /// `MaxFileSize` bytes, a link too, is removed, so that the next download can take its place.
    std::optional<std::string> Read(std::string_view name, const Hash128& version);

    /// A file that is too large or cannot be written is simply not kept. It is written anew under a name of its own,
    /// never through a link, and then takes the place of the copy.
    void Store(std::string_view name, const Hash128& version, std::string_view bytes);
    void Remove(std::string_view name, const Hash128& version);

    /// Deletes the directory.
    void Clear();

private:
    Files::OwnPath FolderOf(std::string_view name) const;
    void RemoveLeftovers() const;
    void TrimToSize() const;

    const Files::OwnPath _path;
    std::atomic<std::int64_t> _maxSize = INT64_MAX;
    std::mutex _mutex;
};

}  // namespace Engine
