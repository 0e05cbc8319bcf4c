#pragma once

#include "engine/platform/IFileSystem.h"

namespace Engine {

/// The machine's own files.
class DiskFileSystem : public IFileSystem {
public:
    bool Exists(const Path& path) override;
    std::string Read(const Path& path) override;
    void Write(const Path& path, std::string_view bytes) override;
    void Sync(const Path& path) override;
    void Rename(const Path& from, const Path& to) override;
};

}  // namespace Engine
