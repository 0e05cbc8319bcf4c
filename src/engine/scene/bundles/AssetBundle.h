#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/Shared.h"
#include "base/Task.h"
#include "engine/scene/templates/Template.h"

namespace Engine {

struct AssetBundleManifest;
struct BundleContents;

/// A package of templates in memory. They may use each other and, failing that, the application's own templates.
/// It stays loaded until `Unload`, whoever holds it; loading from it after that fails with `ObjectDisposedError`.
class AssetBundle {
public:
    static std::shared_ptr<AssetBundle> Load(std::shared_ptr<const BundleContents> contents);

    /// In the order they were loaded.
    static std::vector<std::shared_ptr<AssetBundle>> GetAllLoaded();

    AssetBundle(const AssetBundle&) = delete;

    const std::string& Name() const { return _name; }
    bool IsLoaded() const { return _contents != nullptr; }

    /// Gives, on the next frame, the template with that file name ("Varada" or "Varada.json"), or none when the bundle
    /// has no such template. A faulty one fails with a `ContentError`.
    Task<Template> LoadAssetAsync(const std::string& name) const;

    /// Gives the manifest on the next frame, or none when the bundle is no manifest bundle.
    Task<Shared<AssetBundleManifest>> LoadManifestAsync() const;

    /// Lets go of the bundle's memory. Templates that were loaded from it stay usable for as long as they are held.
    void Unload();

private:
    explicit AssetBundle(std::shared_ptr<const BundleContents> contents);

    void CheckLoaded() const;

    std::string _name;
    std::shared_ptr<const BundleContents> _contents;
    std::shared_ptr<TemplateLibrary> _templates;
};

}  // namespace Engine
