#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Read-only files by relative path, with "/" between folders.
class IAssets {
public:
    virtual ~IAssets() = default;

    /// None when there is no such file.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    virtual bool Exists(std::string_view path) const = 0;

    /// The paths of all files under a folder, at any depth, sorted.
    virtual std::vector<std::string> List(std::string_view folder) const = 0;
};

/// The files of a folder on disk. No path leads out of it.
class FolderAssets final : public IAssets {
public:
    explicit FolderAssets(std::filesystem::path root) : _root(std::move(root)) {}

    std::optional<std::string> Read(std::string_view path) const override;
    bool Exists(std::string_view path) const override;
    std::vector<std::string> List(std::string_view folder) const override;

private:
    std::filesystem::path _root;
};

/// Files held in memory: an unpacked bundle, or a test's own.
class MemoryAssets final : public IAssets {
public:
    using Contents = std::map<std::string, std::string, std::less<>>;

    explicit MemoryAssets(Contents files = {}) : _files(std::move(files)) {}

    void Add(std::string path, std::string bytes) { _files[std::move(path)] = std::move(bytes); }

    std::optional<std::string> Read(std::string_view path) const override;
    bool Exists(std::string_view path) const override { return _files.contains(path); }
    std::vector<std::string> List(std::string_view folder) const override;

private:
    Contents _files;
};

}  // namespace Engine
