#pragma once

#include <memory>
#include <optional>

#include "engine/platform/web/DownloadHandler.h"
#include "engine/scene/bundles/BundleFormat.h"
#include "engine/scene/bundles/Hash128.h"

namespace Engine {

class AssetBundle;

/// Checks and unpacks a bundle on the worker pool. A damaged download fails the request and is not kept; a damaged
/// copy in the cache is dropped and downloaded again.
class DownloadHandlerAssetBundle final : public DownloadHandler {
public:
    /// With a valid `version` the bundle goes through the bundle cache. A `crc` of 0 accepts any whole bundle.
    DownloadHandlerAssetBundle(std::string url, Hash128 version, std::uint32_t crc)
        : _url(std::move(url)), _version(version), _crc(crc) {}

    Base::Task<bool> TryRestoreAsync() override;
    Base::Task<> ReceiveAsync(std::string body) override;

    /// None unless the download succeeded.
    std::optional<std::string> BundleName() const;

    /// The bundle, which counts as loaded from the first call on; null unless the download succeeded.
    std::shared_ptr<AssetBundle> Bundle();

private:
    std::string _url;
    Hash128 _version;
    std::uint32_t _crc;
    std::shared_ptr<const BundleContents> _contents;
    std::shared_ptr<AssetBundle> _bundle;
};

}  // namespace Engine
