/*
 * Starts the container's bootstrap services in ascending level, one pass for each
 * InitializeLevelType value. A pass awaits each service before it starts the next, so a service
 * can rely on those of lower levels in its pass. The container comes from UnsafeContextContainer,
 * which also serves component injection.
 */
#include "framework/injection/ComponentRootBehaviour.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "framework/injection/UnsafeContextContainer.h"
#include "model/logger/ILoggerService.h"

namespace Tarnis {
namespace {

std::vector<std::shared_ptr<IBootstrapService>> ServicesByLevel(Container& container) {
    return OrderBy(container.ResolveAll<IBootstrapService>(), [](const auto& service) { return service->Level(); });
}

}  // namespace

Container& ComponentRootBehaviour::Container() const {
    return UnsafeContextContainer::Instance().Container();
}

Task<> ComponentRootBehaviour::BootstrapLevelAsync(InitializeLevelType levelType) {
    // The level is an upper bound, not a match. A service at level 1 is passed over by Essential
    // (0) and started by Default (100).
    const auto due = Filter(ServicesByLevel(Container()), [levelType](const auto& service) {
        return service->Level() <= static_cast<int>(levelType) && !service->Initialized();
    });
    for (const auto& service : due) co_await service->InitializeAsync();
}

Task<> ComponentRootBehaviour::BootstrapAsync() {
    for (const InitializeLevelType levelType : EnumValues<InitializeLevelType>())
        co_await BootstrapLevelAsync(levelType);
}

void ComponentRootBehaviour::InspectBootstrapLevels() {
    auto& logger = Container().Resolve<ILoggerService>();
    logger.Info("[Bootstrap]: Inspect bootstrap services...");
    for (const auto& entry : ServicesByLevel(Container())) {
        // Applied to a reference to a polymorphic type, typeid names the concrete service and not
        // the interface.
        const IBootstrapService& service = *entry;
        logger.Info(Format("[Bootstrap]: Level: {0} Service: {1}", service.Level(), ClassName(typeid(service))));
    }
    logger.Info("[Bootstrap]: Inspect bootstrap services... Done.");
}

}  // namespace Tarnis
