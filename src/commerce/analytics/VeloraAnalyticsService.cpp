/*
 * Offers each event to a fixed list of routers and hands every match a fresh snapshot of the
 * player's progress. The snapshot joins the current world, the user's expeditions and the
 * configured construction types, which are cached by building id on first use. When it cannot be
 * made, the event still goes out with a null context, so routers must cope with one.
 */
#include "commerce/analytics/VeloraAnalyticsService.h"

#include "base/Sequences.h"
#include "commerce/analytics/routers/CommerceRouters.h"
#include "commerce/analytics/routers/ExpeditionRouters.h"
#include "commerce/analytics/routers/ProgressRouters.h"
#include "commerce/analytics/routers/ResourceRouters.h"
#include "framework/params/IParamsService.h"
#include "model/params/ParamsWrapper.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "world/IWorldService.h"

namespace Borea {
namespace {

// Depends on the order of the enum: every state after Locked counts as built.
bool IsBuilt(const Shared<Building>& building) {
    return building->State > BuildingState::Locked;
}

List<ExpeditionIndex> OpenAmong(const List<ExpeditionIndex>& expeditions) {
    // A missing list stays missing, which the JSON later shows as null; a list with nothing open
    // becomes an empty one.
    if (!expeditions.IsPresent()) return nullptr;
    return Filter(expeditions, [](const auto& expedition) { return OpenLevelCount(*expedition) > 0; });
}

}  // namespace

// The fold makes one router per type, in the order given, and that is also the order in which an
// event is offered to them.
template <class... Routers>
void VeloraAnalyticsService::AddRouters(IVeloraService& velora) {
    (_routers.push_back(std::make_unique<Routers>(velora)), ...);
}

VeloraAnalyticsService::VeloraAnalyticsService(IVeloraService& velora, const Deferred<IWorldService>& worlds,
                                               IUserService& users, IParamsService& params)
    : _worlds(worlds), _users(users), _params(params) {
    // An event class without a router in this list is dropped silently by Event, so a new router
    // has to be added here too.
    AddRouters<BaseAppLoadedRouter, InterstitialOfferRouter, RewardedOfferRouter, LevelStartedRouter,
               LevelCompletedRouter, PurchaseCompleteRouter, ResourceReceivedRouter, ResourceSpentRouter,
               BaseTutorialStepRouter, BaseTutorialCompleteRouter, ToolTakenRouter, ToolUpgradeStartedRouter,
               ToolUpgradeCompletedRouter, BuildingUnlockedRouter, BuildingCompletedRouter,
               BuildingUpgradeStartedRouter, BuildingUpgradeCompletedRouter, ShopOpenedRouter, InAppOfferRouter,
               InAppAttemptRouter, InAppResultRouter, EnemySlayedRouter, ExpeditionsUnlockRouter,
               ExpeditionUnlockRouter, ExpeditionCompleteRouter, ExpeditionLevelUnlockRouter,
               ExpeditionLevelStartRouter, ExpeditionLevelProgressRouter, ExpeditionLevelCompleteRouter,
               ExpeditionsEnterRouter, ExpeditionLevelExitRouter>(velora);
}

void VeloraAnalyticsService::Event(const IAnalyticsEvent& analyticsEvent) {
    // The loop does not stop at a match: an event that fits two routers is sent by both. The
    // context is built only on a match, so other events cost no snapshot.
    for (const auto& router : _routers) {
        if (router->Match(analyticsEvent)) router->Route(analyticsEvent, DefaultContext());
    }
}

Shared<EventContext> VeloraAnalyticsService::DefaultContext() {
    const WorldStore store = _worlds->LatestInflateUnsafe();
    const Shared<World> world = store ? store->State() : nullptr;
    if (!world) return nullptr;
    // Tried again on each snapshot until the configuration lists buildings; after that the map is
    // kept and not refreshed.
    if (!_buildingMap) MapBuildings();
    // One failing part, such as ConstructionOf without a map, gives up the whole snapshot but not
    // the event.
    try {
        return Share(ContextOf(*world));
    } catch (const Error&) {
        return nullptr;
    }
}

EventContext VeloraAnalyticsService::ContextOf(const World& world) const {
    const CompositeCollectable inventory = CombinedInventory(world);
    return {
        .Tools = world.Character ? world.Character->Tools : nullptr,
        .Buildings =
            GroupBy(Filter(world.Buildings, IsBuilt), [this](const auto& built) { return ConstructionOf(*built); }),
        .Collectables = inventory.Collectables(),
        .Expeditions = OpenAmong(_users.Latest()->Properties<Properties>()->Expeditions),
        .Energy = Collectable::Of(CollectableType::Energy, inventory.Safe(CollectableType::Energy)),
        .Npc = AvailableNpcCount(world),
    };
}

void VeloraAnalyticsService::MapBuildings() {
    const Shared<BuildingsWrapper> buildings = _params.Current<ParamsWrapper>()->Buildings;
    // Leaves the map absent rather than empty. An empty map would pass for a loaded one and file
    // every building under None.
    if (!buildings || !buildings->Values.IsPresent()) return;
    _buildingMap.emplace();
    // If an id is listed twice, the first entry stays, as emplace does not overwrite.
    for (const auto& value : buildings->Values) _buildingMap->emplace(value->Id, value->ConstructionType);
}

ConstructionType VeloraAnalyticsService::ConstructionOf(const Building& building) const {
    // Called only for built buildings, so a world without any gets its snapshot even when no map
    // exists.
    if (!_buildingMap) throw AbsentError("the configuration lists no buildings");
    const auto mapped = _buildingMap->find(building.Id);
    // A building the configuration does not know is grouped under None instead of failing the
    // snapshot.
    return mapped == _buildingMap->end() ? ConstructionType::None : mapped->second;
}

}  // namespace Borea
