/*
 * Bounds its items both by number and by age, under one lock. Put sweeps out expired items when a
 * countdown is due, drops the least recently used item when full and adds the new one as the most
 * recently used. CollectWhenDue and Evict take no lock themselves and rely on Put holding it.
 */
#include "http/caches/MemoryCache.h"

#include <algorithm>
#include <utility>

#include "http/utils/Time.h"

namespace Pluvo {

bool MemoryCache::Item::Expired() const {
    return Time::Since(CreatedAt) >= MaxAge;
}

MemoryCache::MemoryCache(int size, int maxAge, int collectFrequency, EvictCallback onEvictValue)
    : _size(size),
      _maxAge(maxAge),
      _collectFrequency(collectFrequency),
      _collectAfter(collectFrequency),
      _onEvictValue(std::move(onEvictValue)) {
    if (size < 1) throw Base::ArgumentError("a memory cache needs room for at least one item");
}

void MemoryCache::Put(const std::string& key, std::any value, std::optional<int> ttl) {
    const std::lock_guard lock(_mutex);
    CollectWhenDue();
    if (std::cmp_greater_equal(_items.Count(), _size)) Evict(_items.begin()->second, false);
    _items.Remove(key);
    _items.Add(key, Item{key, std::move(value), ttl.value_or(_maxAge), Time::UnixTime()});
}

std::any MemoryCache::Get(const std::string& key, const std::function<std::any()>& defaultFunc) {
    {
        const std::lock_guard lock(_mutex);
        const Item* item = _items.Peek(key);
        // Peek comes first so that an expired item does not move up in the order of use; it is
        // left for a later Put to remove.
        if (item && !item->Expired()) return _items.TryGetValue(key)->Value;
    }
    return defaultFunc ? defaultFunc() : std::any();
}

void MemoryCache::CollectWhenDue() {
    if (_collectFrequency == PutCollectDisabled) return;
    if (_collectAfter == 0) {
        for (auto next = _items.begin(); next != _items.end();) {
            // The iterator moves on before Evict erases the item it pointed to.
            const Item& item = (next++)->second;
            if (item.Expired()) Evict(item, true);
        }
        _collectAfter = _collectFrequency;
    }
    // With a frequency of 3 the first three puts count down to 0, the fourth sweeps and leaves 2,
    // and the seventh sweeps next. With 0 every put sweeps.
    _collectAfter = std::max(_collectAfter - 1, 0);
}

void MemoryCache::Evict(const Item& item, bool expired) {
    if (_onEvictValue) _onEvictValue(item.Value, expired);
    _items.Remove(item.Key);
}

}  // namespace Pluvo
