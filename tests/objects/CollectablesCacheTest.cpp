/*
 * Drives the cache directly, without a game, and reads its bags and predicted sinks back as text.
 */
#include "objects/cache/RuntimeCollectablesCacheService.h"
#include "support/WorldRig.h"

namespace Borea {
namespace {

TEST(CollectablesCache, KeepsTwoBagsThatStopAtZero) {
    RuntimeCollectablesCacheService cache;
    cache.AddCollectables(UpdateType::Remove, Goods("wood:2"));
    cache.AddCollectables(UpdateType::Add, Goods("aufeis:1"));
    cache.AddCollectables(UpdateType::Add, Goods("aufeis:1"));
    // Taking 5 from 2 stops at 0 and keeps the entry; stone, which was not in the bag, gets none.
    cache.RemoveCollectables(UpdateType::Remove, Goods("wood:5,stone:1"));
    EXPECT_EQ(TextOf(cache.RemovedCollectables().Value().Collectables()), "wood:0");
    EXPECT_EQ(TextOf(cache.AddedCollectables().Value().Collectables()), "aufeis:2");
}

TEST(CollectablesCache, PredictsEachSinkOnceFromTheWorldsRecord) {
    RuntimeCollectablesCacheService cache;
    const auto site = Share(Sink{.Id = "site", .Current = Goods("wood:1")});
    const auto other = Share(Sink{.Id = "other"});
    cache.AddSink(site, Goods("wood:1"));
    cache.AddSink(other, Goods("stone:1"));
    cache.AddSink(site, Goods("wood:2"));
    // The second call for the site starts again from the record's 1 wood and replaces the first
    // prediction: 1 + 2 = 3, not 4.
    EXPECT_EQ(TextOf(FlatMap(cache.Sinks().Value(), &Sink::Current)), "wood:3,stone:1");
    cache.RemoveSink(site);
    EXPECT_EQ(TextOf(FlatMap(cache.Sinks().Value(), &Sink::Current)), "stone:1");
}

}  // namespace
}  // namespace Borea
