/*
 * Times the game's world model: dispatching actions into a DefaultWorldStore, and writing and
 * reading a whole world as JSON. All of them start from WoodedWorld, which makes the same hurdles,
 * settlers and journal each time. The dispatch benchmarks also vary the number of hurdles, which
 * shows how far the cost of one action depends on the size of the world.
 */
#include <benchmark/benchmark.h>

#include "base/RecordJson.h"
#include "framework/analytics/NopAnalyticsService.h"
#include "framework/logger/NopLoggerService.h"
#include "framework/params/IParamsService.h"
#include "framework/storage/EphemeralStorageService.h"
#include "framework/user/LocalUserService.h"
#include "model/actions/Actions.h"
#include "model/params/ParamsWrapper.h"
#include "model/serialize/JsonSerializeServices.h"
#include "model/world/World.h"
#include "world/store/DefaultWorldStore.h"

namespace Borea {
namespace {

constexpr int HurdleCount = 3000;
constexpr int SettlerCount = 60;

Shared<World> WoodedWorld(std::int64_t hurdleCount = HurdleCount) {
    World::Builder world;
    List<Hurdle>::Vector hurdles;
    for (int i = 0; i < hurdleCount; ++i) {
        // The number is padded to eight digits, so i = 15 gives "pine-00000015", the id that the
        // Hurdle benchmark updates.
        hurdles.push_back(Share(Hurdle{Format("pine-{0:D8}", i), "pine", 2, 1, 3, {"quest"}, {0, 1}}));
    }
    world.Hurdles = std::move(hurdles);
    for (int i = 0; i < SettlerCount; ++i) {
        // With returns the extended collection, so the result has to be assigned back.
        world.Npc = world.Npc.With(Share(Npc{Format("villager-{0}", i), NpcType::Villager, NpcState::Idle}));
    }
    world.Character = Share(Character{});
    world.Journal = Share(Journal{JournalState::Progress, "last"});
    return world.Build();
}

/// A line of 200 quests, of which the world's journal is at the last.
struct LongQuestLine final : IParamsService {
    AnyValue Loaded() const override {
        // Puts 199 finished quests first, so "last" sits at index 199 and a search by id from the
        // front passes all the others.
        List<QuestValue>::Vector quests(199, Share(QuestValue{.Id = "done"}));
        quests.push_back(
            Share(QuestValue{.Id = "last", .ActionType = ActionType::Collect, .TargetValue = "wood:2000000000"}));
        return Share(ParamsWrapper{.Progress = Share(ProgressWrapper{std::move(quests)})});
    }
};

/// Dispatches the action again and again into a store without subscribers; the argument is the number of hurdles.
void WorldDispatch(benchmark::State& state, const IAction& action) {
    // These are declared ahead of the store that uses them, so they are destroyed after it.
    NopLoggerService logger;
    NopAnalyticsService analytics;
    EphemeralStorageService storage;
    ConverterJsonSerializeService serialize;
    LocalUserService user{logger, storage, serialize};
    user.InitializeAsync().Forget();
    DefaultWorldStore store{WoodedWorld(state.range()), logger, serialize, analytics, LongQuestLine{}, user};
    while (state.KeepRunning()) store.Dispatch(action);
}

void InWoods(benchmark::internal::Benchmark* run) {
    // Runs with 30 and with 3,000 hurdles; fewer than 16 would leave out the hurdle that the
    // Hurdle benchmark names.
    run->Arg(HurdleCount / 100)->Arg(HurdleCount)->Unit(benchmark::kMicrosecond);
}

// Ends in 2 where WoodedWorld has 3, so the first dispatch brings a new value and later ones
// repeat it.
BENCHMARK_CAPTURE(WorldDispatch, Hurdle, HurdleUpdated{Share(Hurdle{"pine-00000015", "pine", 2, 1, 2})})
    ->Apply(InWoods);
// Must name one of the settlers 0 to 59 that WoodedWorld makes.
BENCHMARK_CAPTURE(WorldDispatch, Settler, NpcUpdated{Share(Npc{"villager-30"})})->Apply(InWoods);
BENCHMARK_CAPTURE(WorldDispatch, Position, PositionUpdated{})->Apply(InWoods);
BENCHMARK_CAPTURE(WorldDispatch, Inventory,
                  InventoryUpdated{.InventoryType = InventoryType::Character,
                                   .Collectables = {Collectable::Of(CollectableType::Wood, 1)}})
    ->Apply(InWoods);

void WorldWrite(benchmark::State& state) {
    // Built once outside the loop, so only the writing is timed.
    const auto world = WoodedWorld();
    while (state.KeepRunning()) benchmark::DoNotOptimize(ToJson(world, JsonSettings::Save));
}
BENCHMARK(WorldWrite)->Unit(benchmark::kMillisecond);

void WorldRead(benchmark::State& state) {
    // Written with the same settings that the loop reads with.
    const std::string text = ToJson(WoodedWorld(), JsonSettings::Save);
    while (state.KeepRunning()) benchmark::DoNotOptimize(FromJson<World>(text, JsonSettings::Save));
}
BENCHMARK(WorldRead)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace Borea
