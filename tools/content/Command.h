#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "content/Project.h"
#include "content/Registered.h"

namespace Tools {

/// What a command was given.
struct Arguments {
    /// The words that are not options.
    std::vector<std::string> Operands;
    /// By the option's name, dashes included. A flag's value is empty.
    std::map<std::string, std::string, std::less<>> Options;

    bool Has(std::string_view option) const { return Options.contains(option); }
    std::string Value(std::string_view option, std::string_view fallback = "") const {
        const auto found = Options.find(option);
        return std::string(found == Options.end() ? fallback : found->second);
    }
};

/// A sub-command of `borea-content`. It fails by throwing.
struct Command {
    struct Option {
        /// As typed: "--out".
        std::string Name;
        std::string Help;
        bool IsFlag = false;
    };

    std::string Name;
    std::string Help;
    /// What the operands are. Empty when the command takes none.
    std::string Operands;
    std::vector<Option> Options;
    std::function<void(const Project&, const Arguments&)> Run;
};

}  // namespace Tools
