#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "base/Task.h"
#include "engine/platform/Files.h"

namespace Engine {
class BundleCache;
}

namespace Pluvo {

struct NativeCacheArgs {
    Engine::Files::OwnPath Path;
    /// The version of bundles that are requested without one.
    std::uint32_t Version = 1;
    /// In bytes.
    std::int64_t MaxSize = 0;
};

/// A directory that serves as the engine's bundle cache. It must outlive its tasks.
class NativeCache {
public:
    explicit NativeCache(NativeCacheArgs args) : _args(std::move(args)) {}

    std::uint32_t Version() const { return _args.Version; }

    /// Makes the directory the cache that the engine writes to. Fails when the directory cannot be used.
    Base::Task<> InitializeAsync();
    /// Deletes the directory with every bundle in it.
    Base::Task<> DeleteAsync() const;
    /// Takes the cache off the engine's list.
    void Dispose();

private:
    NativeCacheArgs _args;
    std::shared_ptr<Engine::BundleCache> _currentCache;
};

}  // namespace Pluvo
