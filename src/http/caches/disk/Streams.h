#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string_view>

#include "base/Errors.h"
#include "engine/platform/Files.h"

namespace Pluvo {

/// What is left of the stream, as text or as bytes.
template <class Container>
Container ReadToEnd(std::istream& stream) {
    return Container(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

/// Not following links, since a link is no file of the cache's own; false for anything that cannot be looked at.
inline bool IsRegularFile(const Engine::Files::OwnPath& file) {
    std::error_code error;
    return std::filesystem::is_regular_file(std::filesystem::symlink_status(file.Full(), error));
}

/// Whether anything stands at the name, a link too.
inline bool Exists(const Engine::Files::OwnPath& file) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(file.Full(), error));
}

[[noreturn]] inline void ThrowCannotWrite(const std::filesystem::path& file) {
    throw Base::IoError("failed to write " + file.string());
}

/// A full disk may show only when the stream is closed, so the result is checked after that.
inline void WriteAndClose(std::ofstream stream, std::string_view data, const std::filesystem::path& file) {
    stream << data;
    stream.close();
    if (!stream) ThrowCannotWrite(file);
}

}  // namespace Pluvo
