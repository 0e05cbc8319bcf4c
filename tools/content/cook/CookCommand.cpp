/*
 * Offers the cook on the command line: it hands the two options and all registered steps to a Cook
 * and prints the count of jobs that ran, or nothing when everything was up to date.
 */
#include "content/Command.h"
#include "content/cook/Cook.h"

namespace Tools {
namespace {

void RunCook(const Project& project, const Arguments& arguments) {
    Cook cook{project, {.Force = arguments.Has("--force"), .Reuse = arguments.Value("--reuse")}};
    if (const int jobs = cook.Run(Registered<CookStep>::All())) fmt::print("Cooked {} items\n", jobs);
}

const Registered<Command> command{{
    .Name = "cook",
    .Help = "Bring the asset folder up to date",
    .Options = {{"--force", "Cook what has not changed too", true},
                {"--reuse", "Copy from this asset folder what it has cooked from the same inputs"}},
    .Run = RunCook,
}};

}  // namespace
}  // namespace Tools
