#include "sdk/publisher/SdkLog.h"

#include <fmt/format.h>

#include "base/DateTime.h"
#include "base/Runtime.h"
#include "engine/platform/Files.h"

namespace Tarnis {

struct SdkLog::File {
    explicit File(const Engine::Files::OwnPath& path) : Current(path) {}

    Engine::Files::AppendedFile Current;
};

SdkLog::SdkLog(Engine::Files::OwnPath path, std::size_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {}

SdkLog::~SdkLog() = default;

// The log is only ever a regular file of its own: a link, a pipe or a folder in its place is left alone, and the line
// goes nowhere. A disk that was full, or a name that is free again, takes the next line: the file is opened anew.
void SdkLog::Write(std::string_view line) {
    const std::string dated =
        fmt::format("{} {}\n", Base::DateTime::UtcNow().ToIsoString(), line.substr(0, _maxBytes / 2));
    try {
        if (!_file) _file = std::make_unique<File>(_path);
        if (_file->Current.Size() > 0 && _file->Current.Size() + dated.size() > _maxBytes) StartAnother();
        _file->Current.Append(dated);
        _hasWarned = false;
    } catch (const std::exception& error) {
        _file.reset();
        if (!std::exchange(_hasWarned, true)) {
            Base::Console::Warning(fmt::format("[Velora]: running without a log: {}", error.what()));
        }
    }
}

Engine::Files::OwnPath SdkLog::OlderPath() const {
    const std::filesystem::path name = _path.Name();
    return _path.Parent() / (name.stem().string() + ".1" + name.extension().string());
}

// A rename takes the place of whatever has the older name, a link itself and never what it leads to.
void SdkLog::StartAnother() {
    _file.reset();
    Engine::Files::Rename(_path, OlderPath());
    _file = std::make_unique<File>(_path);
}

}  // namespace Tarnis
