/*
 * Keeps unpacked bundles loaded and serves templates and manifests from them. `Load` puts a new
 * bundle into the application's list, whose reference keeps it alive until `Unload` empties it and
 * strikes it off. The asynchronous loads check the state at the call, then pass shared pointers to
 * a coroutine that goes on in the next frame, so an `Unload` in between does not take the data
 * away from them.
 */
#include "engine/scene/bundles/AssetBundle.h"

#include "base/RecordJson.h"
#include "engine/scene/Waits.h"
#include "engine/scene/bundles/AssetBundleManifest.h"
#include "engine/scene/bundles/BundleFormat.h"
#include "engine/scene/templates/TemplateLibrary.h"

namespace Engine {
namespace {

struct LoadedBundles {
    std::vector<std::shared_ptr<AssetBundle>> All;
};

std::shared_ptr<TemplateLibrary> LibraryOf(const BundleContents& contents) {
    const auto files = std::make_shared<MemoryAssets>(contents.Assets);
    return std::make_shared<TemplateLibrary>(files, App().Instance<TemplateLibrary>().shared_from_this());
}

// The parameters are values because the coroutine runs on after the caller's arguments may be
// gone.
Task<Template> LoadNextFrame(std::shared_ptr<TemplateLibrary> templates, std::string name) {
    co_await NextFrame();
    // The paths are sorted, so a locality comes before any part of the same name in its folder.
    for (const std::string& path : templates->Paths()) {
        const std::filesystem::path file = TemplateLibrary::FileOf(path);
        if (file.stem() == name || file.filename() == name) co_return templates->Load(path);
    }
    co_return Template();
}

Task<Shared<AssetBundleManifest>> LoadManifestNextFrame(std::shared_ptr<const BundleContents> contents) {
    co_await NextFrame();
    const auto found = contents->Assets.find(AssetBundleManifest::ManifestAsset);
    co_return found == contents->Assets.end() ? nullptr : FromJson<AssetBundleManifest>(found->second);
}

}  // namespace

// Relies on the members being declared in this order: the name is read before `contents` is moved
// from, and the library is built from the member, which by then holds the contents.
AssetBundle::AssetBundle(std::shared_ptr<const BundleContents> contents)
    : _name(contents->Name), _contents(std::move(contents)), _templates(LibraryOf(*_contents)) {}

std::shared_ptr<AssetBundle> AssetBundle::Load(std::shared_ptr<const BundleContents> contents) {
    return App().Instance<LoadedBundles>().All.emplace_back(new AssetBundle(std::move(contents)));
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::GetAllLoaded() {
    return App().Instance<LoadedBundles>().All;
}

// Not a coroutine itself, so an unloaded bundle throws at the call and not at the await.
Task<Template> AssetBundle::LoadAssetAsync(const std::string& name) const {
    CheckLoaded();
    return LoadNextFrame(_templates, name);
}

Task<Shared<AssetBundleManifest>> AssetBundle::LoadManifestAsync() const {
    CheckLoaded();
    return LoadManifestNextFrame(_contents);
}

void AssetBundle::Unload() {
    _contents = nullptr;
    _templates = nullptr;
    // A bundle may be unloaded by an owner that ends after the list has.
    if (auto* loaded = Runtime::Current().Find<LoadedBundles>()) {
        // Finds the bundle by its emptied contents, so those must be reset first. The list may
        // hold the last reference, so nothing here may touch the bundle after this.
        std::erase_if(loaded->All, [](const auto& bundle) { return !bundle->IsLoaded(); });
    }
}

void AssetBundle::CheckLoaded() const {
    if (!IsLoaded()) throw ObjectDisposedError("bundle " + _name + " has been unloaded");
}

}  // namespace Engine
