/*
 * Runs the chosen rules, or all of them, on one shared Check after a cook of the content. A rule
 * can report by adding a problem, by throwing or by logging an error; logged errors are gathered
 * apart and merged before the final decision. One failing step does not keep the next from
 * running.
 */
#include "base/Runtime.h"
#include "content/Command.h"
#include "content/check/Rule.h"
#include "content/cook/Cook.h"

namespace Tools {
namespace {

std::vector<const Rule*> ChooseRules(const std::vector<std::string>& names) {
    const auto& all = Registered<Rule>::All();
    if (names.empty()) return {all.begin(), all.end()};
    std::vector<const Rule*> chosen;
    for (const std::string& name : names) {
        const auto rule = std::ranges::find(all, name, &Rule::Name);
        if (rule == all.end()) throw Base::ArgumentError("there is no rule named " + name);
        chosen.push_back(*rule);
    }
    return chosen;
}

void RunCheck(const Project& project, const Arguments& arguments) {
    const std::vector<const Rule*> rules = ChooseRules(arguments.Operands);
    // Declared before the runtime, whose console callback refers to it, so that it is destroyed
    // after the runtime.
    Problems logged;
    Base::Runtime runtime;
    runtime.SetConsole([&logged](Base::Severity severity, std::string_view line) {
        if (severity == Base::Severity::Error) logged.Add("logged", "", line);
    });

    Check check{project};
    check.Attempt("cook", [&] { Cook{project, {}}.Run(Registered<CookStep>::All()); });
    for (const Rule* rule : rules) check.Attempt("rule " + rule->Name, [&] { rule->Run(check); });
    check.Merge(logged);
    check.ThrowIfAny();
    fmt::print("The content keeps all {} rules\n", rules.size());
}

const Registered<Command> command{{
    .Name = "check",
    .Help = "Load the content with the game's readers and name everything that is wrong",
    .Operands = "The rules to check; all when none is named",
    .Run = RunCheck,
}};

}  // namespace
}  // namespace Tools
