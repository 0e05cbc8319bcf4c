#pragma once

#include <string>
#include <unordered_map>

namespace Engine {
class AssetBundle;
}

namespace Pluvo {

class Context;

/// Remembers which bundle came from which URL, so that the next download of that URL can unload it first.
class AssetBundlePool {
public:
    static AssetBundlePool& Instance();

    void Retain(const std::string& url, const std::string& bundleName, const Context& context);
    /// Unloads the loaded bundle that bears the name last retained for the URL, if there is one.
    void Release(const std::string& url, const Context& context);

private:
    std::unordered_map<std::string, std::string> _bundleNameByUrl;
};

namespace AssetBundleExtensions {

/// Unloads the bundle. False when that had happened already.
bool UnloadUnsafe(Engine::AssetBundle& bundle);

}  // namespace AssetBundleExtensions
}  // namespace Pluvo
