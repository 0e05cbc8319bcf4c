#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Lists the bundles of one build, with what a request needs to cache and to check each of them.
struct AssetBundleManifest {
    /// The path of the asset that holds it, as JSON, in a manifest bundle.
    static constexpr std::string_view ManifestAsset = "assetbundlemanifest";

    struct Entry {
        std::string Name;
        /// The `Hash128` of the file, as text.
        std::string Hash;
        std::int64_t Crc = 0;

        static void Fields(auto&& field) {
            field("name", &Entry::Name);
            field("hash", &Entry::Hash);
            field("crc", &Entry::Crc);
        }
    };

    std::vector<Entry> Bundles;

    static void Fields(auto&& field) { field("bundles", &AssetBundleManifest::Bundles); }
};

}  // namespace Engine
