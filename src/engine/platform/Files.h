#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// Whole files, for assets and tools. Failures are `Base::IoError`s that name the file and the reason. Any thread.
namespace Engine::Files {

std::string Read(const std::filesystem::path& path);

/// Reads a file that came from outside: only a regular file (a link to one counts) of at most `maxSize` bytes. A pipe,
/// a device, a folder, a link that leads to nothing or a larger file fails at once with a `FormatError`, without
/// waiting for a writer or reading on; a file that is missing or may not be opened is an `IoError`.
std::string ReadRegular(const std::filesystem::path& path, std::size_t maxSize);

/// Makes the missing folders first.
void Write(const std::filesystem::path& path, std::string_view bytes);

/// The cooked assets: beside the executable in a build tree, under `share/borea` when installed.
std::filesystem::path AssetFolder();

/// Throws the error for an operation that has just set `errno`: "cannot <verb> <path>: <reason>".
[[noreturn]] void ThrowLastError(std::string_view verb, const std::filesystem::path& path);

}  // namespace Engine::Files
