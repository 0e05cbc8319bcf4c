#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace Tools {

/// Remembers, inside an asset folder, which job made which files from which inputs.
class Manifest {
public:
    struct Entry {
        /// Empty when the job has to run again.
        std::string Fingerprint;
        std::vector<std::string> Files;
    };

    /// Starts empty when the folder has no readable manifest.
    explicit Manifest(std::filesystem::path folder);

    const std::filesystem::path& Folder() const { return _folder; }

    /// The job's entry, if it was made from these inputs and all its files are still there.
    const Entry* FindFresh(const std::string& job, const std::string& fingerprint) const;

    void Save() const;

    std::map<std::string, Entry> Jobs;

private:
    std::filesystem::path _folder;
};

}  // namespace Tools
