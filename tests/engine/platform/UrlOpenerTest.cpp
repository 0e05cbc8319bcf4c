/*
 * Gives the opener small shell scripts to run as the desktop's program and checks what it answers
 * for each way they end.
 */
#include <gmock/gmock.h>

#include "engine/desktop/SystemUrlOpener.h"
#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

namespace Engine {

using Base::TemporaryFolder;
using namespace std::chrono_literals;

// The opener's answer is what the settings tell the player: a page that no browser opened is never reported as open.
TEST(UrlOpener, TellsWhetherTheDesktopTookTheAddress) {
    const TemporaryFolder folder;
    const auto script = [&](const std::string& name, const std::string& body) {
        Files::Write(folder / name, "#!/bin/sh\n" + body + "\n");
        std::filesystem::permissions(folder / name, std::filesystem::perms::owner_all);
        return (folder / name).string();
    };
    const std::string noBrowser = script("no browser", "echo 'no method available' >&2\nexit 3");
    // Leaves its first argument in a file beside the script, which shows both whether it ran and
    // what it was given.
    const std::string browser = script("browser", "echo \"$1\" > \"$(dirname \"$0\")/opened\"");
    const std::string foreground = script("foreground", "sleep 5");

    EXPECT_FALSE(SystemUrlOpener(noBrowser).Open("https://example.org/support"));
    EXPECT_FALSE(SystemUrlOpener((folder / "not installed").string()).Open("https://example.org/support"));
    EXPECT_FALSE(SystemUrlOpener(browser).Open("file:///etc/passwd")) << "only web and mail addresses are handed on";
    // Has to come before the next call, which creates the file.
    EXPECT_FALSE(std::filesystem::exists(folder / "opened"));

    EXPECT_TRUE(SystemUrlOpener(browser).Open("https://example.org/privacy; rm -rf ~"));
    EXPECT_EQ(Files::Read(folder / "opened"), "https://example.org/privacy; rm -rf ~\n") << "one argument, no shell";

    const auto start = std::chrono::steady_clock::now();
    // The script runs for 5 s and the opener waits 200 ms; a program still running by then counts
    // as having taken the address. The 2 s bound leaves room for a slow machine and still tells
    // the two apart.
    EXPECT_TRUE(SystemUrlOpener(foreground, 200ms).Open("mailto:help@example.org"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, 2s) << "a browser kept in the foreground is not waited for";
}

}  // namespace Engine
