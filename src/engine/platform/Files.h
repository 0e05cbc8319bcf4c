#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files, for assets and tools. Failures are `Base::IoError`s that name the file and the reason. Any thread.
namespace Engine::Files {

std::string Read(const std::filesystem::path& path);

/// Makes the missing folders first.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// The cooked assets: beside the executable in a build tree, under `share/borea` when installed.
std::filesystem::path AssetFolder();

/// Throws the error for an operation that has just set `errno`: "cannot <verb> <path>: <reason>".
[[noreturn]] void ThrowLastError(std::string_view verb, const std::filesystem::path& path);

}  // namespace Engine::Files
