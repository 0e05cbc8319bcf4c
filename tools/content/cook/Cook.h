#pragma once

#include <optional>
#include <set>
#include <span>
#include <unordered_map>

#include "content/Problems.h"
#include "content/cook/CookStep.h"
#include "content/cook/Manifest.h"

namespace Tools {

struct CookOptions {
    /// Runs the jobs whose inputs are unchanged too.
    bool Force = false;
    /// Another asset folder, whose files are copied where they were made from the same inputs.
    std::filesystem::path Reuse;
};

/// One run that brings an asset folder up to date.
class Cook {
public:
    using Step = const Registered<CookStep>*;

    Cook(Project project, const CookOptions& options);

    /// Returns how many jobs had to run. Throws a `ContentError` that lists every failure; the rest is kept.
    int Run(std::span<const Step> steps);

private:
    struct Work {
        std::string Id;
        CookJob Job;
        std::string Fingerprint;
        std::vector<std::string> Files;
        Problems Failures;
    };

    std::vector<Work> Plan(std::span<const Step> steps, int stage);
    void Schedule(Step step, CookJob job, std::vector<Work>& pending);
    size_t HashOf(const std::string& input);
    void PerformAll(std::vector<Work>& pending) const;
    void Perform(Work& work) const;
    CookedFiles Produce(const Work& work) const;
    void Record(Work& work);
    void ForgetUnplanned(const std::string& idPrefix);
    void ReportSharedFiles();
    void RemoveStaleFiles();

    Project _project;
    bool _force;
    Manifest _manifest;
    std::optional<Manifest> _reusable;
    std::set<std::string> _planned;
    std::set<std::string> _earlierFiles;
    std::unordered_map<std::string, size_t> _hashByInput;
    Problems _problems;
};

}  // namespace Tools
