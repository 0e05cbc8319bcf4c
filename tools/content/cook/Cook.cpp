/*
 * Brings the asset folder in line with its sources by running the jobs whose fingerprint no longer
 * matches the manifest, or all of them when forced. Run takes the stages in rising order: it plans
 * one, saves the manifest with the pending fingerprints cleared, performs the jobs and records
 * their results. Only the performing is spread over threads, and there each job writes to its own
 * Work, so the manifest and the problem list need no lock. Files that the manifest listed at the
 * start and that no entry claims any longer are deleted.
 */
#include "content/cook/Cook.h"

#include <atomic>
#include <thread>

#include "engine/platform/Files.h"

namespace Tools {

namespace fs = std::filesystem;

Cook::Cook(Project project, const CookOptions& options)
    : _project(std::move(project)), _force(options.Force), _manifest(_project.Assets) {
    if (!options.Reuse.empty() && !_force) _reusable.emplace(options.Reuse);
    for (const auto& [job, entry] : _manifest.Jobs) _earlierFiles.insert(entry.Files.begin(), entry.Files.end());
}

int Cook::Run(std::span<const Step> steps) {
    std::set<int> stages;
    for (const Step step : steps) stages.insert(step->Stage);

    size_t performed = 0;
    for (const int stage : stages) {
        std::vector<Work> pending = Plan(steps, stage);
        // A run that is interrupted must not leave half-written files that pass for fresh.
        if (!pending.empty()) _manifest.Save();
        PerformAll(pending);
        for (Work& work : pending) Record(work);
        performed += pending.size();
        // Later stages may read what this one makes, so they are not even planned after a failure.
        if (!_problems.IsEmpty()) break;
        // The next stage must not read what was cooked from a source that is gone.
        for (const Step step : steps) {
            if (step->Stage == stage) ForgetUnplanned(step->Name + ":");
        }
        RemoveStaleFiles();
    }
    // After a failure some jobs were never planned, and their files are not stale.
    if (_problems.IsEmpty()) ForgetUnplanned("");
    // Comes before the save and the throw, because it both clears fingerprints and adds problems.
    ReportSharedFiles();
    RemoveStaleFiles();
    // Saved before the throw, so that the jobs that succeeded stay fresh for the next run.
    _manifest.Save();
    _problems.ThrowIfAny();
    return static_cast<int>(performed);
}

std::vector<Cook::Work> Cook::Plan(std::span<const Step> steps, int stage) {
    std::vector<Work> pending;
    for (const Step step : steps) {
        if (step->Stage != stage) continue;
        _problems.Attempt(step->Name, [&] {
            for (CookJob& job : step->Plan(_project)) Schedule(step, std::move(job), pending);
        });
    }
    return pending;
}

void Cook::Schedule(Step step, CookJob job, std::vector<Work>& pending) {
    std::string id = fmt::format("{}:{}", step->Name, job.Name);
    // The id is noted before the freshness test, since ForgetUnplanned would otherwise drop the
    // entries of jobs that are up to date.
    if (!_planned.insert(id).second) throw Base::ArgumentError("two jobs are named " + job.Name);

    std::string hashes = std::to_string(HashOf(step->SourceFile));
    for (const std::string& input : job.Inputs) hashes += fmt::format(" {}", HashOf(input));
    std::string fingerprint = fmt::format("{:016x}", std::hash<std::string>{}(hashes));
    if (!_force && _manifest.FindFresh(id, fingerprint)) return;

    // Marks the job as due but keeps the files of its last run in the entry. If the job fails,
    // RemoveStaleFiles still finds them claimed and leaves them in place.
    _manifest.Jobs[id].Fingerprint.clear();
    pending.push_back({.Id = std::move(id), .Job = std::move(job), .Fingerprint = std::move(fingerprint)});
}

// Hashes the input's name together with its bytes, or with the hashes of the files below it, so a
// renamed file counts as a change too. Each result is kept for the whole run, and jobs that share
// an input read it once.
size_t Cook::HashOf(const std::string& input) {
    if (const auto known = _hashByInput.find(input); known != _hashByInput.end()) return known->second;
    std::string bytes = input;
    if (fs::is_regular_file(_project.Root / input)) bytes += _project.Read(input);
    for (const std::string& file : _project.Files(input)) bytes += fmt::format(" {}", HashOf(file));
    return _hashByInput[input] = std::hash<std::string>{}(bytes);
}

void Cook::PerformAll(std::vector<Work>& pending) const {
    std::atomic<size_t> next = 0;
    const auto takeJobs = [&] {
        // The atomic counter hands each index to one worker. Workers pass over main-thread jobs,
        // which the calling thread picks up below, so no job runs twice.
        for (size_t index = next++; index < pending.size(); index = next++) {
            if (!pending[index].Job.OnMainThread) Perform(pending[index]);
        }
    };
    // Declared after the counter and the lambda that the threads use: the vector is destroyed
    // first, and its jthreads join before the function returns.
    std::vector<std::jthread> workers(
        std::min<size_t>(pending.size(), std::max(1u, std::thread::hardware_concurrency())));
    for (std::jthread& worker : workers) worker = std::jthread(takeJobs);
    for (Work& work : pending) {
        if (work.Job.OnMainThread) Perform(work);
    }
}

void Cook::Perform(Work& work) const {
    // Failures stay with the job until Record merges them on the calling thread.
    work.Failures.Attempt(work.Job.Name, [&] {
        for (const auto& [file, bytes] : Produce(work)) {
            Engine::Files::Write(_project.Assets / file, bytes);
            work.Files.push_back(file);
        }
    });
}

CookedFiles Cook::Produce(const Work& work) const {
    // The same id and fingerprint in the other folder mean the same inputs, so its files are
    // copied instead of running the job.
    const Manifest::Entry* same = _reusable ? _reusable->FindFresh(work.Id, work.Fingerprint) : nullptr;
    if (!same) return work.Job.Run();
    CookedFiles copies;
    for (const std::string& file : same->Files) copies[file] = Engine::Files::Read(_reusable->Folder() / file);
    return copies;
}

void Cook::Record(Work& work) {
    _problems.Merge(work.Failures);
    // A failed job keeps the cleared fingerprint from Schedule and so runs again next time.
    if (work.Failures.IsEmpty()) _manifest.Jobs[work.Id] = {std::move(work.Fingerprint), std::move(work.Files)};
}

void Cook::ForgetUnplanned(const std::string& idPrefix) {
    std::erase_if(_manifest.Jobs,
                  [&](const auto& job) { return job.first.starts_with(idPrefix) && !_planned.contains(job.first); });
}

void Cook::ReportSharedFiles() {
    std::map<std::string, std::string> jobByFile;
    for (const auto& [job, entry] : _manifest.Jobs) {
        for (const std::string& file : entry.Files) {
            const auto [maker, isFirst] = jobByFile.emplace(file, job);
            if (isFirst) continue;
            _problems.Add(file, "", fmt::format("made by both {} and {}", maker->second, job));
            // Both makers lose their fingerprint, so the clash is met again in the next run
            // instead of passing as fresh.
            _manifest.Jobs[job].Fingerprint = _manifest.Jobs[maker->second].Fingerprint = "";
        }
    }
}

void Cook::RemoveStaleFiles() {
    std::set<std::string> made;
    for (const auto& [job, entry] : _manifest.Jobs) made.insert(entry.Files.begin(), entry.Files.end());
    // Looks only at files known from the earlier manifest; anything else in the folder is left
    // alone.
    for (const std::string& file : _earlierFiles) {
        if (!made.contains(file)) fs::remove(_project.Assets / file);
    }
}

}  // namespace Tools
