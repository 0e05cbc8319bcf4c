/*
 * Puts `IFileSystem` to work on real paths: each of the interface's pure operations is overridden
 * here, while the inherited `Exists` gets its answer from this class's `KindOf`.
 */
#pragma once

#include "engine/platform/IFileSystem.h"

namespace Engine {

/// The machine's own files.
class DiskFileSystem : public IFileSystem {
public:
    FileKind KindOf(const Path& path) override;
    std::string Read(const Path& path, std::size_t mostBytes) override;
    void Write(const Path& path, std::string_view bytes) override;
    void Sync(const Path& path) override;
    void Rename(const Path& from, const Path& to) override;
    void Remove(const Path& path) override;
    std::shared_ptr<void> Lock(const Path& folder) override;
};

}  // namespace Engine
