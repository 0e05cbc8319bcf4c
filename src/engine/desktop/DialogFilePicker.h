/*
 * Picking and exporting both ask through AskAsync, which runs one dialog at a time and stays busy
 * until it closes.
 */
#pragma once

#include <vector>

#include "engine/platform/IFilePicker.h"

namespace Engine {

/// Shows the desktop's file dialog by running zenity.
class DialogFilePicker : public IFilePicker {
public:
    explicit DialogFilePicker(std::string program = "zenity") : _program(std::move(program)) {}

    bool IsBusy() const override { return _busy; }
    Base::Task<PickerPermission> RequestPermissionAsync(bool readOnly) override;
    Base::Task<std::optional<std::filesystem::path>> PickFileAsync(std::string extension) override;
    Base::Task<bool> ExportFileAsync(std::filesystem::path file) override;

private:
    // Gives no path if a dialog is already open, the player cancels or the program cannot start.
    Base::Task<std::optional<std::filesystem::path>> AskAsync(std::vector<std::string> options);

    std::string _program;
    bool _busy = false;
};

}  // namespace Engine
