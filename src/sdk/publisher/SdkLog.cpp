#include "sdk/publisher/SdkLog.h"

#include <spdlog/sinks/rotating_file_sink.h>

#include "base/DateTime.h"
#include "base/Runtime.h"

namespace Tarnis {

struct SdkLog::File {
    File(const std::filesystem::path& path, std::size_t maxBytes) : Sink(path.string(), maxBytes, 1) {
        Sink.set_pattern("%v");
    }

    spdlog::sinks::rotating_file_sink_st Sink;
};

SdkLog::SdkLog(std::filesystem::path path, std::size_t maxBytes) : _path(std::move(path)), _maxBytes(maxBytes) {}

SdkLog::~SdkLog() = default;

void SdkLog::Write(std::string_view line) {
    if (_isBroken) return;
    const std::string dated =
        fmt::format("{} {}", Base::DateTime::UtcNow().ToIsoString(), line.substr(0, _maxBytes / 2));
    try {
        if (!_file) _file = std::make_unique<File>(_path, _maxBytes);
        _file->Sink.log({"", spdlog::level::info, dated});
        _file->Sink.flush();
    } catch (const spdlog::spdlog_ex& error) {
        _isBroken = true;
        Base::Console::Warning(fmt::format("[Velora]: running without a log: {}", error.what()));
    }
}

}  // namespace Tarnis
