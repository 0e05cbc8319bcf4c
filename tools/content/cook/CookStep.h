#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "content/Project.h"
#include "content/Registered.h"

namespace Tools {

/// The bytes of each file that a job makes, by its path in the asset folder.
using CookedFiles = std::map<std::string, std::string>;

/// The unit of cooking: it runs again only when one of its inputs has changed.
struct CookJob {
    /// Unique within its step. The source file's path serves well, since it also heads the job's errors.
    std::string Name;
    /// Files and folders from the project's root (or absolute): the content it reads and the code that shapes its
    /// output. The source file that registers the step counts without being listed.
    std::vector<std::string> Inputs;
    /// Runs on a worker thread, where `Base::Runtime` must not be used, unless `OnMainThread` is set.
    std::function<CookedFiles()> Run;
    bool OnMainThread = false;
};

/// Turns one kind of content into assets.
struct CookStep {
    std::string Name;
    /// A step may read what the steps of lower stages have put into `Project::Assets`.
    int Stage = 0;
    /// Lists the jobs. It runs in every cook, so it leaves the reading to them. The project outlives the jobs.
    std::function<std::vector<CookJob>(const Project&)> Plan;
};

/// Where a file of `content/` goes when it keeps its place: "content/a/b.json" and ".bin" give "a/b.bin".
inline std::string AssetPathOf(std::string_view contentFile, std::string_view extension) {
    return std::filesystem::path(contentFile).lexically_relative("content").replace_extension(extension);
}

}  // namespace Tools
