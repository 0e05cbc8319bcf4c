/*
 * Creates a uniquely named folder under the system's temporary directory and deletes the whole
 * tree at the end of its owner's life.
 */
#pragma once

#include <cstdlib>
#include <filesystem>

#include "base/Errors.h"

namespace Base {

/// A new, empty folder that is removed with all it holds.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "borea-XXXXXX";
        // `mkdtemp` overwrites the X's in place, so `pattern` then holds the real name.
        if (!mkdtemp(pattern.data())) throw IoError("cannot make " + pattern);
        _path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }

    const std::filesystem::path& Path() const { return _path; }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return _path / name; }

private:
    std::filesystem::path _path;
};

}  // namespace Base
