/*
 * Reads and lists assets by relative path, from a folder on disk or from a map in memory.
 */
#include "engine/scene/Assets.h"

#include <algorithm>

#include "engine/platform/Files.h"

namespace Engine {

std::optional<std::string> FolderAssets::Read(std::string_view path) const {
    // Exists also refuses absolute paths and those with "..", which therefore read as none.
    if (!Exists(path)) return std::nullopt;
    return Files::Read(_root / path);
}

bool FolderAssets::Exists(std::string_view path) const {
    const std::filesystem::path relative(path);
    // Compares whole parts of the path: "a/../b" is refused, "a..b" is not.
    if (relative.is_absolute() || std::ranges::count(relative, "..") > 0) return false;
    std::error_code ignored;
    return std::filesystem::is_regular_file(_root / relative, ignored);
}

std::vector<std::string> FolderAssets::List(std::string_view folder) const {
    std::vector<std::string> paths;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty list, not an exception.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(_root / folder, ignored)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(_root).generic_string());
    }
    std::ranges::sort(paths);
    return paths;
}

std::optional<std::string> MemoryAssets::Read(std::string_view path) const {
    const auto found = _files.find(path);
    return found == _files.end() ? std::nullopt : std::optional(found->second);
}

std::vector<std::string> MemoryAssets::List(std::string_view folder) const {
    // The slash keeps "Hud" from matching "HudOld/x". An empty folder matches all files, and the
    // map already holds them sorted.
    const std::string prefix = folder.empty() ? "" : std::string(folder) + "/";
    std::vector<std::string> paths;
    for (const auto& [path, bytes] : _files) {
        if (path.starts_with(prefix)) paths.push_back(path);
    }
    return paths;
}

}  // namespace Engine
