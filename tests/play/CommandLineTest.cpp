#include <gmock/gmock.h>
#include <sys/wait.h>

#include <map>
#include <nlohmann/json.hpp>
#include <ranges>

#include "base/Json.h"
#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/Files.h"
#include "support/Game.h"
#include "support/TemporaryFolder.h"

namespace Borea {

namespace fs = std::filesystem;

namespace {

/// Every regular file in the folder and what it holds.
std::map<std::string, std::string> FilesIn(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = Engine::Files::Read(entry);
    }
    return files;
}

}  // namespace

TEST(CommandLine, AnswersInOneLineWithoutADisplay) {
    const Base::TemporaryFolder folder;
    const fs::path game = Engine::Files::AssetFolder().parent_path() / "borea";
    fs::create_directory(folder / "bin");
    fs::copy(game, folder / "bin/borea");

    struct Case {
        fs::path Program;
        std::string Arguments;
        int Status;
        std::string Says;
    };
    std::vector<Case> cases{
        {game, "--version", 0, "0.16.0"},
        {game, "--fly", 2, "--fly"},
        {game, "--size 540", 2, "WxH"},
        {game, "--size 0x960", 2, "WxH"},
        {game, "--data-dir /dev/null/save", 1, "data folder /dev/null/save"},
        {game, "", 1, "no display"},
        {folder / "bin/borea", "", 1, "assets are missing"},
    };
    // A game that holds its data folder keeps a second one from it, before any window is opened.
    const fs::path held = folder / "held";
    const std::shared_ptr<void> lock = Engine::DiskFileSystem().Lock(held);
    const std::string heldFolder = "--data-dir " + held.string();
    cases.push_back({game, heldFolder, 1, "already running with the data in " + held.string()});
    for (const auto& [program, arguments, status, says] : cases) {
        const std::string command = fmt::format("env -i HOME='{0}' timeout 30 '{1}' {2} >'{0}/output' 2>&1",
                                                folder.Path().string(), program.string(), arguments);
        const int result = std::system(command.c_str());
        const std::string output = Engine::Files::Read(folder / "output");
        EXPECT_EQ(WEXITSTATUS(result), status) << output;
        EXPECT_THAT(output, testing::HasSubstr(says));
        EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    }

    const std::string help = fmt::format("env -i HOME='{0}' timeout 30 '{1}' --help >'{0}/output' 2>&1",
                                         folder.Path().string(), game.string());
    EXPECT_EQ(WEXITSTATUS(std::system(help.c_str())), 0);
    for (const char* flag : {"--data-dir", "--size", "--params-url", "--version"})
        EXPECT_THAT(Engine::Files::Read(folder / "output"), testing::HasSubstr(flag));
}

// A start that never opens a window ends before there has been play, and leaves the data folder as it found it, byte
// for byte, however often it is tried: the save, the one before it, a save from a newer version that would be copied
// aside and what a flush cut short left behind.
TEST(CommandLine, AStartWithoutADisplayWritesNothing) {
    Game game;
    game.Restart();
    game.Quit();
    const fs::path data = game.DataFolder();
    ASSERT_TRUE(fs::exists(data / "prefs.json") && fs::exists(data / "prefs.previous.json"));
    Base::Json newest = Base::ParseJson(Engine::Files::Read(data / "prefs.json"));
    newest["engine.version"] = "99.0.0";
    Engine::Files::Write(data / "prefs.json", newest.dump());
    Engine::Files::Write(data / "prefs.json.tmp", "{\"sa");
    const std::map<std::string, std::string> before = FilesIn(data);

    const fs::path program = Engine::Files::AssetFolder().parent_path() / "borea";
    const Base::TemporaryFolder home;
    for (const char* driver : {"SDL_VIDEODRIVER=dummy", "", "SDL_VIDEODRIVER=dummy", ""}) {
        SCOPED_TRACE(*driver ? driver : "no display");
        const std::string command =
            fmt::format("env -i HOME='{0}' {1} timeout 30 '{2}' --data-dir '{3}' >'{0}/output' 2>&1",
                        home.Path().string(), driver, program.string(), data.string());
        const int result = std::system(command.c_str());
        const std::string output = Engine::Files::Read(home / "output");
        EXPECT_EQ(WEXITSTATUS(result), 1) << output;
        EXPECT_THAT(output, testing::HasSubstr("display")) << output;
        const std::map<std::string, std::string> after = FilesIn(data);
        for (const auto& [name, bytes] : before) {
            EXPECT_TRUE(after.contains(name) && after.at(name) == bytes) << name << " was changed";
        }
        for (const auto& name : std::views::keys(after)) EXPECT_TRUE(before.contains(name)) << name << " was written";
    }
}

}  // namespace Borea
