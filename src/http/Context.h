#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "base/Task.h"
#include "engine/platform/Files.h"
#include "http/ILogger.h"
#include "http/awaiters/IAwaiter.h"
#include "http/mappers/IMapper.h"
#include "http/requests/IRequest.h"

namespace Pluvo {

class DiskCache;
class MemoryCache;
class NativeCache;

using AwaiterKind = std::unique_ptr<IAwaiter> (*)(RequestPointer request, const ValueType& resultType);
using MapperKind = std::unique_ptr<IMapper> (*)();

/// The library's logger, its caches, and which awaiter and mapper serve each class of link. One is installed for the
/// running application; nothing can be awaited before that.
class Context {
public:
    class Builder;

    /// The sizes for a multiplier of 1: items in memory, then bytes.
    static constexpr int MemoryMaxSize = 32;
    static constexpr std::int64_t DiskMaxSize = std::int64_t{64} << 20;
    static constexpr std::int64_t NativeMaxSize = std::int64_t{128} << 20;

    /// The installed context, or null.
    static std::shared_ptr<const Context> Instance();
    /// The installed context. Throws an `InvalidOperationError` when there is none.
    static std::shared_ptr<const Context> Required();

    /// Opens the caches, fills the default tables, lets `onBeforeInstantiate` change any of it, and installs the
    /// context. Never finishes at once. A cache that cannot be opened is warned of and then holds nothing.
    static Base::Task<> InitializeDefault(int version, std::function<void(Builder&)> onBeforeInstantiate = {},
                                          int inflateMultiplier = 1);

    /// Deletes the directories of the default caches.
    static void ClearDefault();
    static Engine::Files::OwnPath DiskCachePath();
    static Engine::Files::OwnPath NativeCachePath();

    /// Does nothing without a logger.
    void Log(std::string_view message) const;

    /// Each of these may be null.
    ILogger* Logger() const { return _logger.get(); }
    Pluvo::MemoryCache* MemoryCache() const { return _memoryCache.get(); }
    Pluvo::DiskCache* DiskCache() const { return _diskCache.get(); }
    Pluvo::NativeCache* NativeCache() const { return _nativeCache.get(); }
    AwaiterKind ResolveAwaiter(std::type_index link) const;
    MapperKind ResolveMapper(std::type_index link) const;

private:
    struct Tables {
        std::unordered_map<std::type_index, AwaiterKind> Awaiters;
        std::unordered_map<std::type_index, MapperKind> Mappers;
    };

    Context() = default;

    std::shared_ptr<ILogger> _logger;
    std::shared_ptr<Pluvo::MemoryCache> _memoryCache;
    std::shared_ptr<Pluvo::DiskCache> _diskCache;
    std::shared_ptr<Pluvo::NativeCache> _nativeCache;
    std::shared_ptr<Tables> _tables = std::make_shared<Tables>();
};

/// Composes a context. A later entry for a link replaces an earlier one, also in the contexts already built.
class Context::Builder {
public:
    Builder() = default;
    /// Starts with the context's logger and caches and a copy of its tables.
    explicit Builder(const Context& context);

    Builder& WithLogger(std::shared_ptr<ILogger> logger);
    Builder& WithMemoryCache(std::shared_ptr<Pluvo::MemoryCache> cache);
    Builder& WithDiskCache(std::shared_ptr<Pluvo::DiskCache> cache);
    Builder& WithNativeCache(std::shared_ptr<Pluvo::NativeCache> cache);

    template <std::derived_from<IRequest> Link, std::derived_from<IAwaiter> Awaiter>
    Builder& WithAwaiter() {
        _draft._tables->Awaiters[typeid(Link)] = [](RequestPointer request, const ValueType& resultType) {
            return std::unique_ptr<IAwaiter>(std::make_unique<Awaiter>(std::move(request), resultType));
        };
        return *this;
    }

    template <std::derived_from<IRequest> Link, std::derived_from<IMapper> Mapper>
    Builder& WithMapper() {
        _draft._tables->Mappers[typeid(Link)] = [] { return std::unique_ptr<IMapper>(std::make_unique<Mapper>()); };
        return *this;
    }

    std::shared_ptr<const Context> Build() const;
    /// Builds the context and installs it in place of any other.
    std::shared_ptr<const Context> Instantiate() const;
    /// Closes and forgets the builder's caches, and leaves no context installed.
    void Destroy();

private:
    Context _draft;
};

}  // namespace Pluvo
