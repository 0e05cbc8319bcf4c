/*
 * Supplies the standard set-up of the request library: cache locations and sizes, and an awaiter
 * and mapper for the built-in links. `InitializeDefault` opens the disk cache, then the bundle
 * cache, and only then composes and installs the context. A cache that fails to open costs a
 * warning and doesn't stop the start.
 */
#include <fmt/format.h>

#include <climits>

#include "engine/platform/PlatformFacts.h"
#include "engine/scene/bundles/AssetBundle.h"
#include "http/Context.h"
#include "http/awaiters/CompleteAwaiter.h"
#include "http/awaiters/EngineWebRequestAssetBundleAwaiter.h"
#include "http/awaiters/EngineWebRequestAwaiter.h"
#include "http/awaiters/EngineWebRequestFileAwaiter.h"
#include "http/awaiters/EngineWebRequestTextureAwaiter.h"
#include "http/caches/AssetBundlePool.h"
#include "http/caches/DiskCache.h"
#include "http/caches/MemoryCache.h"
#include "http/caches/NativeCache.h"
#include "http/mappers/Mappers.h"
#include "http/requests/Executors.h"
#include "http/requests/Types.h"

namespace Pluvo {
namespace {

/// In the data folder, and never through a link.
Engine::Files::OwnPath LibraryFolder() {
    return {Base::Runtime::Current().Instance<Engine::PlatformFacts>().DataFolder, "Pluvo"};
}

// The pointer form of `any_cast` gives null for any other type, so cached values that are not
// bundles are passed over without an exception. Bundles are unloaded whether they expired or were
// pushed out.
void UnloadEvictedBundle(const std::any& value, bool /*expired*/) {
    if (const auto* bundle = std::any_cast<std::shared_ptr<Engine::AssetBundle>>(&value)) {
        AssetBundleExtensions::UnloadUnsafe(**bundle);
    }
}

// Awaits the outcome as a value, so a failed opening does not throw into `InitializeDefault`. The
// task and the name are taken by value because they must outlive the suspension.
Base::Task<> WarnOfFailure(Base::Task<> opening, std::string cacheName) {
    if (const std::exception_ptr failure = co_await opening.Settled()) {
        Base::Console::Warning(fmt::format("[Pluvo] running without the {}: {}", cacheName, Base::MessageOf(failure)));
    }
}

void AddDefaultAwaiters(Context::Builder& builder) {
    builder.WithAwaiter<Head, EngineWebRequestAwaiter>()
        .WithAwaiter<Bundle, EngineWebRequestAssetBundleAwaiter>()
        .WithAwaiter<Bytes, EngineWebRequestAwaiter>()
        .WithAwaiter<File, EngineWebRequestFileAwaiter>()
        .WithAwaiter<Json, EngineWebRequestAwaiter>()
        .WithAwaiter<Manifest, EngineWebRequestAssetBundleAwaiter>()
        .WithAwaiter<Resource, EngineWebRequestAssetBundleAwaiter>()
        .WithAwaiter<Text, EngineWebRequestAwaiter>()
        .WithAwaiter<Texture, EngineWebRequestTextureAwaiter>()
        .WithAwaiter<Length, EngineWebRequestAwaiter>()
        .WithAwaiter<ContentType, EngineWebRequestAwaiter>()
        .WithAwaiter<Complete, CompleteAwaiter>();
}

// Covers the six links served by the plain `EngineWebRequestAwaiter`. The others, such as `File`
// and `Texture`, have no entry, so `ResolveMapper` returns null for them.
void AddDefaultMappers(Context::Builder& builder) {
    builder.WithMapper<Head, HeadersMapper>()
        .WithMapper<Length, ContentLengthMapper>()
        .WithMapper<ContentType, ContentTypeMapper>()
        .WithMapper<Bytes, NopMapper>()
        .WithMapper<Json, Utf8EngineJsonMapper>()
        .WithMapper<Text, Utf8TextMapper>();
}

}  // namespace

Engine::Files::OwnPath Context::DiskCachePath() {
    return LibraryFolder() / "DiskCache";
}

Engine::Files::OwnPath Context::NativeCachePath() {
    return LibraryFolder() / "BundlesCache";
}

Base::Task<> Context::InitializeDefault(int version, std::function<void(Builder&)> onBeforeInstantiate,
                                        int inflateMultiplier) {
    // The multiplier scales all three limits: 2 gives 128 MiB on disk, 256 MiB of bundles and 64
    // items in memory.
    const auto disk =
        std::make_shared<Pluvo::DiskCache>(DiskCacheArgs{DiskCachePath(), version, DiskMaxSize * inflateMultiplier});
    const auto native = std::make_shared<Pluvo::NativeCache>(
        NativeCacheArgs{NativeCachePath(), static_cast<std::uint32_t>(version), NativeMaxSize * inflateMultiplier});
    const auto memory = std::make_shared<Pluvo::MemoryCache>(
        MemoryMaxSize * inflateMultiplier, INT_MAX, Pluvo::MemoryCache::PutCollectDisabled, UnloadEvictedBundle);
    co_await WarnOfFailure(disk->InitializeAsync(), "disk cache");
    co_await WarnOfFailure(native->InitializeAsync(), "bundle cache");

    Builder builder;
    builder.WithLogger(std::make_shared<EngineDefaultLogger>());
    builder.WithMemoryCache(memory).WithDiskCache(disk).WithNativeCache(native);
    AddDefaultAwaiters(builder);
    AddDefaultMappers(builder);
    // Runs after the defaults, so its entries win: another awaiter for `Json` replaces the one set
    // above. It also runs before installation, so if it throws, the previously installed context,
    // or none, stays in place.
    if (onBeforeInstantiate) onBeforeInstantiate(builder);
    builder.Instantiate();
}

// Works on the directories alone; an installed context and its open cache objects are not told.
void Context::ClearDefault() {
    Engine::Files::RemoveAll(DiskCachePath());
    Engine::Files::RemoveAll(NativeCachePath());
}

}  // namespace Pluvo
