/*
 * Keeps the record of finished jobs as a JSON file inside the asset folder itself. The constructor
 * loads it, FindFresh answers from it, and changes to Jobs last only once Save is called.
 */
#include "content/cook/Manifest.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Files.h"

namespace Tools {
namespace {

constexpr std::string_view FileName = ".manifest.json";

}  // namespace

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Manifest::Entry, Fingerprint, Files)

Manifest::Manifest(std::filesystem::path folder) : _folder(std::move(folder)) {
    try {
        nlohmann::json::parse(Engine::Files::Read(_folder / FileName)).get_to(Jobs);
    } catch (const std::exception&) {
        // Parsing may fail halfway through; an empty map makes every job run again.
        Jobs.clear();
    }
}

const Manifest::Entry* Manifest::FindFresh(const std::string& job, const std::string& fingerprint) const {
    const auto found = Jobs.find(job);
    if (found == Jobs.end() || found->second.Fingerprint != fingerprint) return nullptr;
    const auto exists = [this](const std::string& file) { return std::filesystem::exists(_folder / file); };
    // A job that made no files is fresh on its fingerprint alone. The pointer leads into Jobs and
    // must not outlive the entry.
    return std::ranges::all_of(found->second.Files, exists) ? &found->second : nullptr;
}

void Manifest::Save() const {
    Engine::Files::Write(_folder / FileName, nlohmann::json(Jobs).dump());
}

}  // namespace Tools
