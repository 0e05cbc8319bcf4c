/*
 * Builds the tool's command line from the registered commands and runs the chosen one. Each
 * command becomes a subcommand, and all of them store into one Arguments while CLI11 parses. Then
 * main makes the folders absolute, finds the command that was given and passes it to Run, which
 * turns exceptions into a message and a failing exit code.
 */
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "base/Runtime.h"
#include "content/Command.h"
#include "engine/platform/Files.h"

namespace {

using namespace Tools;

void Declare(const Command& command, CLI::App& tool, Arguments& arguments) {
    CLI::App& parser = *tool.add_subcommand(command.Name, command.Help);
    if (!command.Operands.empty()) parser.add_option("names", arguments.Operands, command.Operands);
    for (const Command::Option& option : command.Options) {
        // Runs during parsing, after Declare has returned, so both references must last until
        // then: the arguments live in main and the option in its registered command.
        const auto store = [&arguments, &option](const std::string& value) { arguments.Options[option.Name] = value; };
        if (option.IsFlag) {
            parser.add_flag_callback(option.Name, [store] { store(""); }, option.Help);
        } else {
            parser.add_option_function<std::string>(option.Name, store, option.Help);
        }
    }
}

int Run(const Command& command, const Project& project, const Arguments& arguments) {
    Base::Runtime runtime;
    try {
        command.Run(project, arguments);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\nborea-content {} failed\n", error.what(), command.Name);
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string root = BOREA_SOURCE_DIR;
    std::string assets = Engine::Files::AssetFolder();
    Arguments arguments;

    CLI::App tool{"Cooks, checks and shows Borea's content.", "borea-content"};
    tool.add_option("--root", root, "The folder that holds content/")->check(CLI::ExistingDirectory);
    tool.add_option("--assets", assets, "The folder of cooked assets");
    // Subcommands inherit the fallthrough when they are added, so it is set before the loop. It
    // lets --root and --assets also stand after the command's name.
    tool.require_subcommand(1)->fallthrough();
    for (const Command* command : Registered<Command>::All()) Declare(*command, tool, arguments);
    // Returns from main on a wrong line and after printing help.
    CLI11_PARSE(tool, argc, argv);

    const auto isChosen = [&](const Command* command) { return tool.got_subcommand(command->Name); };
    const Project project{std::filesystem::absolute(root), std::filesystem::absolute(assets)};
    // The result is not compared with the end, because parsing has insisted on exactly one
    // subcommand and each comes from this same list.
    return Run(**std::ranges::find_if(Registered<Command>::All(), isChosen), project, arguments);
}
