#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

/// Whole files, for assets and tools. Failures are `Base::IoError`s that name the file and the reason. Any thread.
namespace Engine::Files {

std::string Read(const std::filesystem::path& path);

/// Reads a regular file of at most that many bytes, following links. A file of another kind (a folder, a device, a
/// pipe) or a bigger one is a `Base::FormatError`; reading it never blocks or fills the memory.
std::string ReadRegular(const std::filesystem::path& path, std::size_t mostBytes);

/// Makes the missing folders first.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// The cooked assets: beside the executable in a build tree, under `share/borea` when installed.
std::filesystem::path AssetFolder();

/// Throws the error for an operation that has just set `errno`: "cannot <verb> <path>: <reason>".
[[noreturn]] void ThrowLastError(std::string_view verb, const std::filesystem::path& path);

}  // namespace Engine::Files
