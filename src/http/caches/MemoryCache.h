#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "http/caches/LinkedDictionary.h"

namespace Pluvo {

/// Keeps results of any type in a fixed number of slots, each for a limited time. An empty value stands for none.
class MemoryCache {
public:
    /// Sees each value that is evicted or collected. It runs under the lock, so it must not use the cache.
    using EvictCallback = std::function<void(const std::any& value, bool expired)>;

    static constexpr int PutCollectDisabled = -1;
    static constexpr int CollectEveryPut = 0;

    /// `maxAge` is in milliseconds. Expired items are collected every `collectFrequency` puts.
    MemoryCache(int size, int maxAge, int collectFrequency, EvictCallback onEvictValue = {});

    /// Stores the value for `ttl` milliseconds, or else for the cache's own maximum age.
    void Put(const std::string& key, std::any value, std::optional<int> ttl = {});

    /// The value of a fresh item, or else what `defaultFunc` gives, which is not stored.
    std::any Get(const std::string& key, const std::function<std::any()>& defaultFunc = {});

private:
    struct Item {
        std::string Key;
        std::any Value;
        int MaxAge;
        std::int64_t CreatedAt;

        bool Expired() const;
    };

    void CollectWhenDue();
    void Evict(const Item& item, bool expired);

    std::mutex _mutex;
    int _size;
    int _maxAge;
    int _collectFrequency;
    int _collectAfter;
    EvictCallback _onEvictValue;
    LinkedDictionary<std::string, Item> _items;
};

}  // namespace Pluvo
