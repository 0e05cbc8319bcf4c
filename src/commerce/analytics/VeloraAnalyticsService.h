#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/Deferred.h"
#include "commerce/analytics/routers/IEventRouter.h"
#include "model/analytics/IAnalyticsService.h"
#include "model/buildings/BuildingType.h"

namespace Tarnis {
class IParamsService;
class IUserService;
class IVeloraService;
}  // namespace Tarnis

namespace Borea {

class IWorldService;
struct Building;
struct EventContext;
struct World;

/// The back end that turns each event it has a router for into one call of the publisher's SDK, with the player's
/// progress attached.
class VeloraAnalyticsService final : public IAnalyticsService {
public:
    VeloraAnalyticsService(IVeloraService& velora, const Deferred<IWorldService>& worlds, IUserService& users,
                           IParamsService& params);

    void Event(const IAnalyticsEvent& analyticsEvent) override;
    void Property(const IAnalyticsProperty&) override {}

private:
    template <class... Routers>
    void AddRouters(IVeloraService& velora);

    /// None without a world, or when the world cannot be summed up.
    Shared<EventContext> DefaultContext();
    EventContext ContextOf(const World& world) const;
    void MapBuildings();
    ConstructionType ConstructionOf(const Building& building) const;

    /// Deferred, because the world service reports to analytics itself.
    Deferred<IWorldService> _worlds;
    IUserService& _users;
    IParamsService& _params;
    std::vector<std::unique_ptr<IEventRouter<IAnalyticsEvent, EventContext>>> _routers;
    /// By building id. Absent until the configuration has been seen to list buildings.
    std::optional<std::unordered_map<std::string, ConstructionType>> _buildingMap;
};

}  // namespace Borea
