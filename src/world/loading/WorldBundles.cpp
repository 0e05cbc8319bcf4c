/*
 * Names bundle files for the current platform and turns an opened bundle into a resource. The file
 * name is in kebab case, while the asset inside is looked up by the unchanged id plus ".json".
 */
#include "world/loading/WorldBundles.h"

#include "base/Text.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/scene/Application.h"
#include "engine/scene/bundles/AssetBundle.h"

namespace Borea {

std::string BundleFileOf(const std::string& resourceId) {
    const bool isApple = App().Instance<PlatformFacts>().Kind == PlatformKind::Apple;
    // Every platform other than Apple gets the Android bundle.
    return AsKebabCase(resourceId) + (isApple ? ".apple-bundle" : ".android-bundle");
}

// The bundle and the id are taken by value because they are used again after the coroutine has
// been suspended.
Task<std::shared_ptr<WorldResource>> OpenWorldBundleAsync(std::shared_ptr<AssetBundle> bundle, std::string resourceId,
                                                          IProgressSink* progress) {
    const auto report = ReportingTo(progress, {ResourceType::Asset, resourceId});
    try {
        report(0);
        const Template content = co_await bundle->LoadAssetAsync(resourceId + ".json");
        report(1);
        co_return std::make_shared<WorldResource>(resourceId, content, bundle);
    } catch (const Error&) {
        bundle->Unload();
        throw;
    }
}

}  // namespace Borea
