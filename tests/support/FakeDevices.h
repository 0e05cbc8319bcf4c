#pragma once

#include "engine/platform/Files.h"
#include "engine/platform/IClipboard.h"
#include "engine/platform/IFilePicker.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/platform/IVibrator.h"

namespace Engine {

/// Stands in for the system's clipboard, browser, file dialogs and vibrator, and records what they were asked.
struct FakeDevices : IClipboard, IUrlOpener, IFilePicker, IVibrator {
    std::string Clipboard;
    std::vector<std::string> OpenedUrls;
    /// Whether the system has no browser and no clipboard to hand things to.
    bool IsBrowserMissing = false, IsClipboardMissing = false;
    std::vector<std::vector<VibrationStep>> Vibrations;
    /// What the player chooses in a file dialog; none cancels it.
    std::optional<std::filesystem::path> ChosenFile;

    std::string Text() const override { return Clipboard; }
    bool SetText(const std::string& text) override {
        if (!IsClipboardMissing) Clipboard = text;
        return !IsClipboardMissing;
    }
    bool Open(const std::string& url) override {
        if (!IsBrowserMissing) OpenedUrls.push_back(url);
        return !IsBrowserMissing;
    }
    void Vibrate(std::vector<VibrationStep> steps, std::optional<size_t>) override { Vibrations.push_back(steps); }
    void Cancel() override {}

    bool IsBusy() const override { return false; }
    Base::Task<PickerPermission> RequestPermissionAsync(bool) override { co_return PickerPermission::Granted; }
    Base::Task<std::optional<std::filesystem::path>> PickFileAsync(std::string) override { co_return ChosenFile; }
    Base::Task<bool> ExportFileAsync(std::filesystem::path file) override {
        if (ChosenFile) Files::Write(*ChosenFile, Files::Read(file));
        co_return ChosenFile.has_value();
    }
};

}  // namespace Engine
