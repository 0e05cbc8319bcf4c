/*
 * Fetches the platform's bundle from the application's assets and hands it to the shared bundle
 * opener, which takes out the template. The sink hears of two stages in turn, first the fetch as
 * remote and then the asset. No eviction is set on the resource, so evicting it does nothing, and
 * a failed request is not repeated.
 */
#include "world/loading/StreamingWorldLoader.h"

#include "base/Format.h"
#include "engine/scene/bundles/AssetBundle.h"
#include "http/Request.h"
#include "model/logger/ILoggerService.h"
#include "world/loading/WorldBundles.h"

namespace Borea {

Task<std::shared_ptr<WorldResource>> StreamingWorldLoader::LoadAsync(LocalityType locality,
                                                                     ExpeditionLevelVersion version,
                                                                     IProgressSink* progress) {
    const std::string id = ResourceIdOf(locality, version);
    const std::string address = "assets://worlds/" + BundleFileOf(id);
    _logger.Debug(Format("[StreamingWorldLoader]: Loading... {0} -> {1}", id, address));

    const auto receiver = std::make_shared<Pluvo::ProgressReceiver>(ReportingTo(progress, {ResourceType::Remote, id}));
    const auto bundle = co_await Pluvo::Request(Pluvo::Bundle(address)).Get(receiver).As<Engine::AssetBundle>();
    co_return co_await OpenWorldBundleAsync(bundle, id, progress);
}

}  // namespace Borea
