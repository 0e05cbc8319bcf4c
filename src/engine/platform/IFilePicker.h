#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/Task.h"

namespace Engine {

enum class PickerPermission { Denied, Granted, ShouldAsk };

/// The system's file dialogs: `Instance<IFilePicker>()`. The game runs on while one is open.
class IFilePicker {
public:
    virtual ~IFilePicker() = default;

    /// While a dialog is open, another counts as cancelled.
    virtual bool IsBusy() const = 0;

    virtual Base::Task<PickerPermission> RequestPermissionAsync(bool readOnly) = 0;

    /// The file that the player chose among those with the extension ("json"); none when cancelled.
    virtual Base::Task<std::optional<std::filesystem::path>> PickFileAsync(std::string extension) = 0;

    /// Copies the file to where the player chooses. False when cancelled or failed.
    virtual Base::Task<bool> ExportFileAsync(std::filesystem::path file) = 0;
};

}  // namespace Engine
