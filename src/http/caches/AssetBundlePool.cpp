/*
 * Maps each URL to the bundle name last retained for it and, on release, looks for that name among
 * the engine's loaded bundles and unloads the match.
 */
#include "http/caches/AssetBundlePool.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/bundles/AssetBundle.h"
#include "http/Context.h"

namespace Pluvo {

AssetBundlePool& AssetBundlePool::Instance() {
    return Base::Runtime::Current().Instance<AssetBundlePool>();
}

void AssetBundlePool::Retain(const std::string& url, const std::string& bundleName, const Context& context) {
    context.Log(fmt::format("AssetBundlePool [Retain]: {} -> {}", bundleName, url));
    _bundleNameByUrl[url] = bundleName;
}

void AssetBundlePool::Release(const std::string& url, const Context& context) {
    // The entry leaves the table whether or not its bundle is still loaded, so a second release
    // finds nothing until the next retain.
    const auto retained = _bundleNameByUrl.extract(url);
    const std::string name = retained ? retained.mapped() : "";
    if (name.empty()) {
        context.Log("AssetBundlePool [Release]:  -> no bundle found");
        return;
    }
    // The pool keeps names and no pointers, so a bundle that was unloaded elsewhere in the
    // meantime is just not found.
    const auto loaded = Engine::AssetBundle::GetAllLoaded();
    const auto bundle = std::ranges::find(loaded, name, &Engine::AssetBundle::Name);
    if (bundle == loaded.end()) return;
    context.Log(fmt::format("AssetBundlePool [Release/Unsafe]: {} -> {}", name, url));
    AssetBundleExtensions::UnloadUnsafe(**bundle);
}

bool AssetBundleExtensions::UnloadUnsafe(Engine::AssetBundle& bundle) {
    if (!bundle.IsLoaded()) return false;
    bundle.Unload();
    return true;
}

}  // namespace Pluvo
