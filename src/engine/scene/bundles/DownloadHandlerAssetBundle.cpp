/*
 * Obtains a bundle's contents either from the caches, in `TryRestoreAsync`, or from a downloaded
 * body, in `ReceiveAsync`. Both unpack on the worker pool and leave the result in `_contents`,
 * from which `Bundle` makes the loaded bundle when first asked.
 */
#include "engine/scene/bundles/DownloadHandlerAssetBundle.h"

#include "engine/platform/web/FileUrl.h"
#include "engine/platform/web/WorkerPool.h"
#include "engine/scene/bundles/AssetBundle.h"
#include "engine/scene/bundles/Caching.h"

namespace Engine {
namespace {

using ContentsPointer = std::shared_ptr<const BundleContents>;

ContentsPointer Unpack(std::string_view file, std::uint32_t crc) {
    return std::make_shared<const BundleContents>(BundleFormat::Read(file, crc));
}

ContentsPointer UnpackCached(BundleCache& cache, const std::string& name, const Hash128& version, std::uint32_t crc) {
    try {
        const auto file = cache.Read(name, version);
        return file ? Unpack(*file, crc) : nullptr;
    } catch (const Base::FormatError&) {
        // A copy whose checksum differs from the requested `crc` ends up here as well, not just a
        // damaged one.
        cache.Remove(name, version);
        return nullptr;
    }
}

/// A local file is as near as its cached copy, and may have been cooked again under the same version.
bool IsAtHand(const std::string& url) {
    // With an error code, `exists` answers false where it would otherwise throw.
    std::error_code ignored;
    return IsFileUrl(url) && std::filesystem::exists(PathOfFileUrl(url), ignored);
}

}  // namespace

Base::Task<bool> DownloadHandlerAssetBundle::TryRestoreAsync() {
    if (!_version.IsValid() || IsAtHand(_url)) co_return false;
    // The worker gets copies of all it needs, so caches may be added or removed meanwhile, and
    // those in the copied list stay alive.
    _contents = co_await WorkerPool::Current().RunAsync(
        [caches = Caching::Current().Caches(), name = Caching::NameOf(_url), version = _version, crc = _crc] {
            for (const auto& cache : caches) {
                if (ContentsPointer contents = UnpackCached(*cache, name, version, crc)) return contents;
            }
            // Spelled out because both returns of the lambda must have the same type.
            return ContentsPointer();
        });
    co_return _contents != nullptr;
}

Base::Task<> DownloadHandlerAssetBundle::ReceiveAsync(std::string body) {
    // Chosen before the wait, so a change of the writing cache while the bundle is unpacked does
    // not affect this download.
    const auto cache = _version.IsValid() ? Caching::Current().CurrentCacheForWriting() : nullptr;
    _contents = co_await WorkerPool::Current().RunAsync(
        [file = std::move(body), cache, name = Caching::NameOf(_url), version = _version, crc = _crc] {
            // Unpacking comes first, as its exception keeps a damaged file from being stored. What
            // is stored is the file as received, so it can be checked again when read back.
            ContentsPointer contents = Unpack(file, crc);
            if (cache) cache->Store(name, version, file);
            return contents;
        });
}

std::optional<std::string> DownloadHandlerAssetBundle::BundleName() const {
    return _contents ? std::optional(_contents->Name) : std::nullopt;
}

std::shared_ptr<AssetBundle> DownloadHandlerAssetBundle::Bundle() {
    // Loads once. After an `Unload`, later calls still return that same unloaded bundle.
    if (!_bundle && _contents) _bundle = AssetBundle::Load(_contents);
    return _bundle;
}

}  // namespace Engine
