#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

namespace Tarnis {

/// A file of dated lines that keeps only the newest: at most `maxBytes`, and as much again in one older file.
/// The older is the same name with ".1" before its extension. When it cannot be written, or something other than a
/// regular file stands at its name, it warns once and drops its lines from then on.
class SdkLog {
public:
    SdkLog(std::filesystem::path path, std::size_t maxBytes);
    ~SdkLog();

    void Write(std::string_view line);

private:
    struct File;

    std::filesystem::path OlderPath() const;
    void StartAnother();

    std::filesystem::path _path;
    std::size_t _maxBytes;
    std::unique_ptr<File> _file;
    bool _isBroken = false;
};

}  // namespace Tarnis
