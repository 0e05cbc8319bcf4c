// The registry's answers to the render service: the nearest hurdles, by the way that the character would walk.
#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "model/params/ParamsWrapper.h"
#include "model/world/World.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "objects/hurdles/HurdleRules.h"
#include "objects/hurdles/HurdlesBehavior.h"
#include "objects/hurdles/ICharacterWays.h"

namespace Borea {
namespace {

struct Measured {
    Ref<HurdlePlaceholder> Placeholder;
    float Distance = 0;
};

/// A placeholder outlasts its hurdle until it is next seen, and a group's hurdles wait unseen for their quest.
bool IsInPlay(const Ref<HurdlePlaceholder>& placeholder, const World& world) {
    if (!placeholder || !placeholder->Owner().ActiveInHierarchy()) return false;
    const auto record = world.FindHurdle(placeholder->Id());
    return !record || !record->Complete();
}

/// The nearest first, without those that no path reaches. Only on an expedition may a path end short.
std::vector<Measured> MeasurePaths(const std::vector<Ref<HurdlePlaceholder>>& candidates, const World& world) {
    const auto navigation = FirstOrDefault(Scenes::FindComponents<ICharacterWays>());
    const auto worst =
        world.Type == WorldType::Default ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;

    std::vector<Measured> reached;
    for (const auto& candidate : candidates) {
        float distance = 0;
        if (navigation->TryGetDistance(candidate->Owner().Position(), worst, distance))
            reached.push_back({candidate, distance});
    }
    return OrderBy(reached, &Measured::Distance);
}

}  // namespace

Task<RenderObjects> HurdlesBehavior::FindNearestByTag(std::string hurdleTag, int count) {
    const auto hasTag = [&](const auto& hurdle) { return Contains(hurdle->Tags(), hurdleTag); };
    return FindNearestAsync(Filter(Standing(), hasTag), true, count);
}

Task<RenderObjects> HurdlesBehavior::FindNearestByType(std::string hurdleType, int count) {
    return FindNearestAsync(Filter(Standing(), Where(&HurdlePlaceholder::Type, ToLowerAscii(hurdleType))), false,
                            count);
}

Task<RenderObjects> HurdlesBehavior::FindNearestByCollectable(CollectableType type, int count) {
    const auto yields = [&, params = CurrentParams()](const auto& hurdle) {
        return Any(HurdleValueOf(hurdle->Type(), *params)->Collectables(), Where(&Collectable::Type, type));
    };
    return FindNearestAsync(Filter(Standing(), yields), false, count);
}

Task<RenderObjects> HurdlesBehavior::FindNearestAsync(Placeholders candidates, bool byTag, int count) {
    if (candidates.empty()) co_return {};
    const auto params = CurrentParams();

    // While measuring, only what the pickaxe is too weak for is in the way.
    const Finally restore([this] {
        for (const auto& hurdle : Standing()) hurdle->SetObstacleEnable(true);
    });
    const int level = State()->Character->ToolLevel(ToolType::Pickaxe);
    for (const auto& hurdle : Standing()) {
        hurdle->SetObstacleEnable(!byTag && level < HurdleValueOf(hurdle->Type(), *params)->ToolLevel);
    }
    co_await NextFrame(DestroyToken());

    const Shared<World> world = State();
    const auto counts = [&](const Ref<HurdlePlaceholder>& hurdle) {
        return IsInPlay(hurdle, *world) && (byTag || CanBeHit(*HurdleValueOf(hurdle->Type(), *params), *world));
    };
    co_return Map(Take(MeasurePaths(Filter(candidates, counts), *world), count),
                  [](const Measured& found) { return Ref<IRenderObject>(found.Placeholder); });
}

}  // namespace Borea
