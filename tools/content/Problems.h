#pragma once

#include <set>
#include <string>
#include <string_view>

#include "base/Errors.h"

namespace Tools {

/// Collects what is wrong with the content, so that one run can name all of it.
class Problems {
public:
    /// The node is the place within the file, and may be empty.
    void Add(std::string_view file, std::string_view node, std::string_view message);

    /// Runs steps whose failure is a problem of the file, and tells whether they succeeded.
    /// A `ContentError` names its own file.
    template <class Steps>
    bool Attempt(std::string_view file, Steps&& steps) {
        try {
            steps();
            return true;
        } catch (const Base::ContentError& error) {
            _lines.insert(error.what());
        } catch (const std::exception& error) {
            Add(file, "", error.what());
        }
        return false;
    }

    void Merge(const Problems& other) { _lines.insert(other._lines.begin(), other._lines.end()); }
    const std::set<std::string>& Lines() const { return _lines; }
    bool IsEmpty() const { return _lines.empty(); }

    /// Throws one `ContentError` that lists them all.
    void ThrowIfAny() const;

private:
    std::set<std::string> _lines;
};

}  // namespace Tools
