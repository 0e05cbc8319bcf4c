/*
 * Serves assets from two sources, a folder and a set of contents in memory, where the contents in
 * memory win. Reading takes one source per path and never mixes them, while listing joins both.
 */
#pragma once

#include <set>

#include "engine/scene/Assets.h"

namespace Engine {

/// The cooked assets with a test's own files laid over them.
class PatchedAssets final : public IAssets {
public:
    PatchedAssets(std::filesystem::path folder, MemoryAssets::Contents patches)
        : _cooked(std::move(folder)), _patches(std::move(patches)) {}

    std::optional<std::string> Read(std::string_view path) const override {
        // A patched path is not looked up in the folder at all, so a patch hides the cooked file
        // of the same path.
        return _patches.Exists(path) ? _patches.Read(path) : _cooked.Read(path);
    }

    bool Exists(std::string_view path) const override { return _patches.Exists(path) || _cooked.Exists(path); }

    std::vector<std::string> List(std::string_view folder) const override {
        // The set lists a path that is in both sources once, and returns the paths in sorted
        // order.
        std::set<std::string> paths;
        for (const std::string& path : _cooked.List(folder)) paths.insert(path);
        for (const std::string& path : _patches.List(folder)) paths.insert(path);
        return {paths.begin(), paths.end()};
    }

private:
    FolderAssets _cooked;
    MemoryAssets _patches;
};

}  // namespace Engine
