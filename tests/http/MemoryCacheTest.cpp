/*
 * Runs a memory cache on a clock that stands still until a test moves it, and checks what is
 * evicted and when items expire. The fixture gives the clock to the current runtime before a test
 * builds its cache, and the callback notes evicted values with their expired flag in a shared
 * list.
 */
#include "http/caches/MemoryCache.h"

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/Runtime.h"

namespace Pluvo {
namespace {

using namespace testing;

class MemoryCacheTest : public Test {
protected:
    MemoryCacheTest() { Base::Runtime::Current().Provide<Base::Clock>(clock); }

    void Advance(int milliseconds) const { clock->Advance(Base::TimeSpan::FromMilliseconds(milliseconds)); }

    std::shared_ptr<Base::ManualClock> clock = std::make_shared<Base::ManualClock>();
    std::vector<std::pair<int, bool>> evicted;
    MemoryCache::EvictCallback onEvict = [this](const std::any& value, bool expired) {
        evicted.emplace_back(std::any_cast<int>(value), expired);
    };
};

TEST_F(MemoryCacheTest, AFullCacheEvictsTheLeastRecentlyUsedEvenToReplaceAKey) {
    MemoryCache cache(2, 1000, MemoryCache::PutCollectDisabled, onEvict);
    cache.Put("a", 1);
    cache.Put("b", 2);
    cache.Get("a");
    cache.Put("c", 3);
    // The cache is full with a and c, so putting c again evicts a although no new key comes in.
    cache.Put("c", 4);
    EXPECT_THAT(evicted, ElementsAre(Pair(2, false), Pair(1, false)));
    EXPECT_EQ(std::any_cast<int>(cache.Get("c")), 4);
}

TEST_F(MemoryCacheTest, ItemsAgeWhicheverWayTheClockMoves) {
    MemoryCache cache(2, 5000, MemoryCache::PutCollectDisabled);
    cache.Put("a", 1, 1000);
    Advance(999);
    EXPECT_TRUE(cache.Get("a").has_value());
    // The item's own 1000 ms beat the cache's 5000, and at exactly 1000 it has expired.
    Advance(1);
    EXPECT_EQ(std::any_cast<int>(cache.Get("a", [] { return 9; })), 9);
    Advance(-2000);
    EXPECT_FALSE(cache.Get("a").has_value());
}

TEST_F(MemoryCacheTest, CollectsExpiredItemsEveryFewPuts) {
    MemoryCache cache(10, 0, 2, onEvict);
    std::vector<std::size_t> collected;
    for (int put = 1; put <= 5; ++put) {
        cache.Put(std::to_string(put), put);
        collected.push_back(evicted.size());
    }
    // With a maximum age of 0 items expire at once. The third and fifth puts collect the two items
    // before them, but not the one being put.
    EXPECT_THAT(collected, ElementsAre(0, 0, 2, 2, 4));
    EXPECT_THAT(evicted, Each(Pair(_, true)));
}

}  // namespace
}  // namespace Pluvo
