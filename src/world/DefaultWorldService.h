/*
 * Implements the world service on top of the list in the storage. Its one piece of changing state
 * is the latest inflated store: both InflateAsync overloads set it, LatestInflateUnsafe hands it
 * out and GetStoreAsync does not touch it. The services are held by reference and must outlive
 * this object.
 */
#pragma once

#include "framework/context/IContext.h"
#include "framework/storage/PlayedWorlds.h"
#include "world/IWorldService.h"

namespace Borea {

class IVirtualTimeService;

/// Keeps the worlds as one list in the storage.
class DefaultWorldService final : public IWorldService {
public:
    // Taken from PlayedWorlds, because that class reads the list which PersistAsync writes under
    // this key.
    static constexpr const char* Key = PlayedWorlds::Key;

    DefaultWorldService(ILoggerService& logger, IStorageService& storage, IParamsService& params, IUserService& user,
                        IVirtualTimeService& time, ISerializeService& serialize, IAnalyticsService& analytics,
                        IEnvironmentService& environment)
        : _logger(logger),
          _storage(storage),
          _params(params),
          _user(user),
          _time(time),
          _serialize(serialize),
          _analytics(analytics),
          _environment(environment) {}

    Task<std::shared_ptr<WorldResource>> LoadAsync(LocalityType locality, ExpeditionLevelVersion version,
                                                   IProgressSink* progress) override;
    Task<Shared<World>> CreateDefaultAsync() override;
    Task<Shared<World>> CreateExpeditionAsync(Shared<World> defaultWorld, Shared<ExpeditionLevel> level) override;
    Task<Shared<World>> ApplyMarkersAsync(Ref<Scene> scene, Shared<World> world) override;
    Task<Shared<World>> ApplyResultsAsync(Shared<World> defaultWorld, Shared<World> expeditionWorld) override;
    Task<WorldStore> InflateAsync(std::string id = {}) override;
    Task<WorldStore> InflateAsync(Shared<World> world) override;
    Task<WorldStore> GetStoreAsync(std::string id) override;
    Task<> PersistAsync(Shared<World> world) override;
    // Null before the first inflate and after one that found no world; it never inflates by
    // itself.
    WorldStore LatestInflateUnsafe() const override { return _latestInflate; }
    bool Stripped() const override { return true; }

private:
    // Makes a new store on each call, so asking twice for one id gives two separate stores.
    WorldStore StoreFor(Shared<World> world) const;
    void ReportReceived(const List<Collectable>& items, ResourceSourceType source, const List<Collectable>& inventory,
                        const std::string& questId) const;

    ILoggerService& _logger;
    IStorageService& _storage;
    IParamsService& _params;
    IUserService& _user;
    IVirtualTimeService& _time;
    ISerializeService& _serialize;
    IAnalyticsService& _analytics;
    IEnvironmentService& _environment;
    // Owned together with whoever asked for the inflate; the next inflate replaces the pointer and
    // leaves the old store to its holders.
    WorldStore _latestInflate;
};

}  // namespace Borea
