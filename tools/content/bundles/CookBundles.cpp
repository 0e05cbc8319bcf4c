/*
 * Packs the templates of each locality into a bundle of its own and adds a manifest bundle that
 * lists the name, hash and checksum of the others. Plan makes one job for the whole folder, which
 * groups the files by locality, writes the bundles and then the manifest. The manifest comes last
 * because its entries are computed from the written bundles.
 */
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "base/RecordJson.h"
#include "base/Text.h"
#include "content/cook/CookStep.h"
#include "engine/scene/bundles/AssetBundleManifest.h"
#include "engine/scene/bundles/BundleFormat.h"
#include "engine/scene/bundles/Hash128.h"

namespace Tools {
namespace {

constexpr std::string_view WorldsFolder = "content/templates/Worlds-Stripped";
/// The one locality that is loaded from the application's own templates.
constexpr std::string_view BuiltInLocality = "Localities/Home";

/// The locality that a file belongs to: "Localities/Varada" for "Localities/Varada.json" and for every file below
/// "Localities/Varada/". None for a file directly in the worlds' folder.
std::optional<std::filesystem::path> LocalityOf(std::filesystem::path file) {
    const std::filesystem::path path = file.replace_extension().lexically_relative(WorldsFolder);
    if (!path.has_parent_path()) return std::nullopt;
    // The parent path tested above ensures two parts, so the second one can be read:
    // "Localities/Varada/Cave" gives "Localities/Varada".
    return *path.begin() / *std::next(path.begin());
}

std::map<std::filesystem::path, Engine::BundleContents> GatherLocalities(const Project& project) {
    std::map<std::filesystem::path, Engine::BundleContents> bundles;
    for (const std::string& file : project.Files(WorldsFolder, ".json")) {
        const auto locality = LocalityOf(file);
        if (!locality || *locality == BuiltInLocality) continue;
        // The first file of a locality creates its bundle and later ones add their assets to it.
        Engine::BundleContents& bundle = bundles[*locality];
        bundle.Name = Base::AsKebabCase(locality->filename().string());
        bundle.Assets[AssetPathOf(file, ".json")] = project.ReadJson(file).dump();
    }
    return bundles;
}

const std::string& AddBundle(CookedFiles& files, const Engine::BundleContents& bundle) {
    const std::string path = "worlds/" + bundle.Name + ".android-bundle";
    const auto [added, isNew] = files.emplace(path, Engine::BundleFormat::Write(bundle));
    // Names come from the last part of the locality alone, so "Localities/Varada" and
    // "Islands/Varada" would collide. Without the throw, emplace would keep the first and drop the
    // second silently.
    if (!isNew) throw Base::ContentError(fmt::format("{}: two localities would both become {}", WorldsFolder, path));
    return added->second;
}

CookedFiles PackLocalities(const Project& project) {
    using Manifest = Engine::AssetBundleManifest;
    CookedFiles files;
    Manifest manifest;
    for (const auto& [locality, bundle] : GatherLocalities(project)) {
        const std::string& file = AddBundle(files, bundle);
        manifest.Bundles.push_back(
            {bundle.Name, Engine::Hash128::Compute(file).ToString(), Engine::BundleFormat::CrcOf(file)});
    }
    AddBundle(files, {"manifest", {{std::string(Manifest::ManifestAsset), Base::ToJson(manifest)}}});
    return files;
}

std::vector<CookJob> Plan(const Project& project) {
    if (project.Files(WorldsFolder, ".json").empty()) return {};
    // The bundle sources are an input too, since a change of the format changes the output of
    // unchanged templates.
    return {{.Name = std::string(WorldsFolder),
             .Inputs = {std::string(WorldsFolder), "src/engine/scene/bundles"},
             .Run = [&project] { return PackLocalities(project); }}};
}

const Registered<CookStep> step{{.Name = "bundles", .Plan = Plan}};

}  // namespace
}  // namespace Tools
