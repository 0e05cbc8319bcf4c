#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

namespace Borea {

namespace fs = std::filesystem;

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

}  // namespace Borea
