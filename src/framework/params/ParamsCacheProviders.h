#pragma once

#include "framework/storage/IStorageService.h"

namespace Tarnis {

/// Keeps the last configuration that the server gave, for when it cannot be reached.
template <class T>
class IParamsCacheProvider {
public:
    virtual ~IParamsCacheProvider() = default;

    /// Absent when nothing is kept.
    virtual Task<Shared<T>> ReadAsync() = 0;
    virtual Task<> WriteAsync(Shared<T> value) = 0;
    virtual Task<> ClearAsync() = 0;
};

/// Keeps nothing.
template <class T>
class NopParamsCacheProvider final : public IParamsCacheProvider<T> {
public:
    Task<Shared<T>> ReadAsync() override { co_return nullptr; }
    Task<> WriteAsync(Shared<T>) override { return {}; }
    Task<> ClearAsync() override { return {}; }
};

/// Keeps it in the storage.
template <class T>
class DefaultParamsCacheProvider final : public IParamsCacheProvider<T> {
public:
    static constexpr auto CacheKey = "tarnis.params.latest";

    explicit DefaultParamsCacheProvider(IStorageService& storage) : _storage(storage) {}

    Task<Shared<T>> ReadAsync() override { return _storage.GetOneAsync<T>(CacheKey); }
    Task<> WriteAsync(Shared<T> value) override { return _storage.SetOneAsync(CacheKey, std::move(value)); }
    Task<> ClearAsync() override { return _storage.DeleteAsync(CacheKey); }

private:
    IStorageService& _storage;
};

}  // namespace Tarnis
