#include "engine/desktop/DialogFilePicker.h"

#include "engine/desktop/ChildProcess.h"
#include "engine/platform/Files.h"
#include "engine/scene/Waits.h"

namespace Engine {

using Path = std::filesystem::path;

Task<PickerPermission> DialogFilePicker::RequestPermissionAsync(bool) {
    co_return PickerPermission::Granted;
}

Task<std::optional<Path>> DialogFilePicker::PickFileAsync(std::string extension) {
    return AskAsync({"--file-filter=*." + extension});
}

Task<bool> DialogFilePicker::ExportFileAsync(Path file) {
    const auto target = co_await AskAsync({"--save", "--confirm-overwrite", "--filename=" + file.filename().string()});
    // The player's choice may be anywhere, links and all, but only a regular file is written: a pipe or a device there
    // fails at once rather than wait for a reader.
    try {
        if (target) Files::Write(*target, Files::Read(file));
        co_return target.has_value();
    } catch (const Base::Error& error) {
        Console::Warning(error.what());
        co_return false;
    }
}

Task<std::optional<Path>> DialogFilePicker::AskAsync(std::vector<std::string> options) {
    if (std::exchange(_busy, true)) co_return std::nullopt;
    const Finally becomeIdle{[this] { _busy = false; }};
    options.insert(options.begin(), {_program, "--file-selection"});
    try {
        ChildProcess dialog{std::move(options)};
        while (!dialog.Poll()) co_await NextFrame();
        const std::string chosen = dialog.Output().substr(0, dialog.Output().rfind('\n'));
        if (dialog.Succeeded() && !chosen.empty()) co_return chosen;
    } catch (const IoError& error) {
        Console::Warning(error.what());
    }
    co_return std::nullopt;
}

}  // namespace Engine
