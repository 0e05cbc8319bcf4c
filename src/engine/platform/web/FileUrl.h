#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// A file URL is the scheme followed by the path as it is, without any escaping.
namespace Engine {

inline constexpr std::string_view FileScheme = "file://";

inline bool IsFileUrl(std::string_view url) {
    return url.starts_with(FileScheme);
}

inline std::filesystem::path PathOfFileUrl(std::string_view url) {
    return url.substr(FileScheme.size());
}

inline std::string FileUrlOf(const std::filesystem::path& path) {
    return std::string(FileScheme) + std::filesystem::absolute(path).string();
}

}  // namespace Engine
