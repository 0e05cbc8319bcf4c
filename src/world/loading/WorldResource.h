#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/templates/Template.h"

namespace Engine {
class AssetBundle;
}

namespace Borea {

/// The loaded content of a locality, and the bundle it came from.
class WorldResource {
public:
    WorldResource(std::string id, Engine::Template content, std::shared_ptr<Engine::AssetBundle> bundle)
        : _id(std::move(id)), _template(std::move(content)), _bundle(std::move(bundle)) {}

    const std::string& Id() const { return _id; }
    /// None when the bundle lacks it, which the caller must treat as a failure.
    const Engine::Template& Template() const { return _template; }
    /// Null for built-in content.
    const std::shared_ptr<Engine::AssetBundle>& Bundle() const { return _bundle; }

    /// Unloads the bundle and lets go of its template. Call it when the locality is no longer shown.
    void Dispose();

    /// What `Evict` does: the loader that kept the bundle in a cache sets it.
    void SetEviction(std::function<void()> evict) { _evict = std::move(evict); }
    /// Takes the bundle out of the cache, for content that does not load, so that the next load downloads it again.
    /// Nothing for built-in content.
    void Evict() const {
        if (_evict) _evict();
    }

private:
    std::string _id;
    Engine::Template _template;
    std::shared_ptr<Engine::AssetBundle> _bundle;
    std::function<void()> _evict;
};

}  // namespace Borea
