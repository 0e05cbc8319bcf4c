/*
 * Runs the export dialog with small substitute programs, steps the application until the task
 * completes, and checks that the file is copied when a program succeeds and names a destination.
 */
#include <gmock/gmock.h>

#include "engine/desktop/DialogFilePicker.h"
#include "engine/platform/Files.h"
#include "engine/scene/Application.h"
#include "support/TemporaryFolder.h"

namespace Engine {

TEST(FilePicker, ExportsOnlyWhenTheDialogIsConfirmed) {
    const TemporaryFolder folder;
    Files::Write(folder / "save $(x).json", "{}");
    Application app;
    const auto exportWith = [&](const std::string& program) {
        DialogFilePicker picker{program};
        const Task<bool> exported = picker.ExportFileAsync(folder / "save $(x).json");
        while (!exported.IsCompleted()) app.Step();
        EXPECT_FALSE(picker.IsBusy());
        return exported.Result();
    };
    // The script answers with a path beside itself, built from its fourth argument without the
    // prefix, so $(x) in the name must arrive unexpanded.
    Files::Write(folder / "dialog", "#!/bin/sh\necho \"$(dirname \"$0\")/copy of ${4#--filename=}\"\n");
    std::filesystem::permissions(folder / "dialog", std::filesystem::perms::owner_all);

    EXPECT_FALSE(exportWith("false"));
    EXPECT_FALSE(exportWith(folder / "not installed"));
    EXPECT_TRUE(exportWith(folder / "dialog"));
    EXPECT_EQ(Files::Read(folder / "copy of save $(x).json"), "{}");
}

}  // namespace Engine
