#pragma once

#include <gmock/gmock.h>

#include "content/check/Rule.h"
#include "content/cook/Cook.h"
#include "engine/platform/Files.h"
#include "support/TemporaryFolder.h"

namespace Tools {

/// A project in a temporary folder, cooked by the tool's own steps.
class ContentProject : public testing::Test {
protected:
    void Write(const std::string& file, std::string_view text) { Engine::Files::Write(_folder / file, text); }
    std::string Asset(const std::string& file) const { return Engine::Files::Read(_project.Assets / file); }

    int CookWith(const std::set<std::string>& names, const CookOptions& options = {}) const {
        std::vector<Cook::Step> steps = Registered<CookStep>::All();
        std::erase_if(steps, [&](Cook::Step step) { return !names.contains(step->Name); });
        return Cook{_project, options}.Run(steps);
    }

    /// The report of a cook that must fail.
    std::string ProblemsOf(const std::set<std::string>& names) const {
        try {
            CookWith(names);
        } catch (const Base::ContentError& error) {
            return error.what();
        }
        return "the cook succeeded";
    }

    /// What the check's rule of that name finds wrong, or nothing.
    std::string RuleProblems(std::string_view rule) const {
        Check check{_project};
        for (const auto& registered : Registered<Rule>::All()) {
            if (registered->Name == rule) registered->Run(check);
        }
        try {
            check.ThrowIfAny();
        } catch (const Base::ContentError& error) {
            return error.what();
        }
        return {};
    }

    Base::TemporaryFolder _folder;
    Project _project{_folder.Path(), _folder / "assets"};
};

}  // namespace Tools
