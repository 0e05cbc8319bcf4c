#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/platform/Files.h"

namespace Tarnis {

/// A file of dated lines that keeps only the newest: at most `maxBytes`, and as much again in one older file.
/// The older is the same name with ".1" before its extension. When it cannot be written, or something other than a
/// regular file stands at its name or a link on the way to it, it warns, drops that line and tries again at the next.
/// It warns again only once it has written in between.
class SdkLog {
public:
    SdkLog(Engine::Files::OwnPath path, std::size_t maxBytes);
    ~SdkLog();

    void Write(std::string_view line);

private:
    struct File;

    Engine::Files::OwnPath OlderPath() const;
    void StartAnother();

    Engine::Files::OwnPath _path;
    std::size_t _maxBytes;
    std::unique_ptr<File> _file;
    bool _hasWarned = false;
};

}  // namespace Tarnis
