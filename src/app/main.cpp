/*
 * Runs the desktop game from the command line. The options are parsed into a CommandLine, then
 * Play checks the assets, creates the host, starts the game in it and runs it until it returns.
 * Errors travel as exceptions to main, which turns them into a message and an exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "app/StartGame.h"
#include "base/Text.h"
#include "engine/desktop/DesktopFacts.h"
#include "engine/desktop/DesktopHost.h"
#include "engine/platform/SoftwareRenderer.h"
#include "framework/save/SavedGame.h"

namespace {

constexpr int BadUsage = 2;

struct CommandLine {
    std::string DataFolder;
    Engine::PixelSize Size = Engine::Screen::DefaultSize;
    Borea::LaunchOptions Launch;
};

Engine::PixelSize ParseSize(const std::string& text) {
    constexpr int Smallest = 240, Largest = 8192;
    // "540x960" gives 540 and 960. A side that is not a number becomes 0 and fails the lower
    // limit. A lone "540" would pass as both front and back, so the count of parts is checked too.
    const auto sides = Base::Split(text, 'x');
    const int width = Base::TryParseInt(sides.front()).value_or(0);
    const int height = Base::TryParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < Smallest || std::max(width, height) > Largest) {
        throw CLI::ValidationError("--size", fmt::format("expected WxH, each from {} to {}", Smallest, Largest));
    }
    return {width, height};
}

void Declare(CLI::App& parser, CommandLine& line) {
    const auto setSize = [&line](const std::string& text) { line.Size = ParseSize(text); };
    parser.set_version_flag("--version", fmt::format("borea {}", Borea::GameVersion()));
    parser.add_option("--data-dir", line.DataFolder, "Keep the saved game here instead of in the XDG data folder")
        ->type_name("DIR");
    parser.add_option_function<std::string>("--size", setSize, "The size of the window (540x960)")->type_name("WxH");
    parser.add_option("--params-url", line.Launch.ParamsUrl, "Fetch the remote configuration from here")
        ->type_name("URL");
}

void Play(const CommandLine& line) {
    Engine::PlatformFacts facts = Engine::ReadDesktopFacts("borea", line.DataFolder);
    facts.Version = Borea::GameVersion();
    // One known file stands for the whole asset folder. Checking it before the host is created
    // gives a clear message instead of a later failure.
    if (!std::filesystem::exists(facts.AssetFolder / "settings/params-fallback.json")) {
        throw Base::IoError("the game's assets are missing from " + facts.AssetFolder.string());
    }
    Engine::DesktopHost host{"Borea", line.Size, facts, Tarnis::SavedGame::CheckPreferences};
    // Needs the host to exist, since it works on the running application.
    Borea::StartGame(line.Launch);
    host.Run();
}

}  // namespace

int main(int argc, char** argv) {
    Engine::LimitSoftwareRendererThreads();
    // A closed console must not end the game before it has saved; SIGHUP is a quit that saves (the host).
    std::signal(SIGPIPE, SIG_IGN);
    CLI::App parser{"Borea: build a warm town on a snowbound frontier.", "borea"};
    CommandLine line;
    Declare(parser, line);
    try {
        parser.parse(argc, argv);
        Play(line);
        return EXIT_SUCCESS;
    } catch (const CLI::Success& helpOrVersion) {
        // Success derives from ParseError, so it has to be caught first, or asking for help would
        // count as bad usage.
        return parser.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        // The ValidationError from ParseSize ends up here as well.
        fmt::print(stderr, "borea: {} (see --help)\n", error.what());
        return BadUsage;
    } catch (const std::exception& error) {
        fmt::print(stderr, "borea: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
