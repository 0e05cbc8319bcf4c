#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"

namespace Tools {

/// Where content is read from and cooked to. Files are named by their path from the root: "content/config/ads.json".
struct Project {
    std::filesystem::path Root;
    std::filesystem::path Assets;

    /// The files in and below a folder, in order of path, without hidden ones. A missing folder has none.
    std::vector<std::string> Files(std::string_view folder, std::string_view extension = "") const;

    std::string Read(std::string_view file) const;

    /// Allows comments. Bad syntax or a key given twice in one object is a `ContentError` that names the file.
    Base::Json ReadJson(std::string_view file) const;
};

}  // namespace Tools
