#pragma once

#include "base/Container.h"
#include "engine/scene/Component.h"
#include "framework/injection/IBootstrapService.h"

namespace Tarnis {

/// Whatever fills a container and starts its services.
template <class T>
class IComponentRoot {
public:
    virtual ~IComponentRoot() = default;

    virtual T& Container() const = 0;
    virtual void Initialize() = 0;
    virtual Task<> BootstrapLevelAsync(InitializeLevelType levelType) = 0;
    virtual Task<> BootstrapAsync() = 0;
    virtual void InspectBootstrapLevels() = 0;
};

/// The base of a scene's root component, over the application's one container.
class ComponentRootBehaviour : public Component, public IComponentRoot<Container> {
public:
    Base::Container& Container() const final;

    /// Starts the services up to that level that are not initialised yet.
    Task<> BootstrapLevelAsync(InitializeLevelType levelType) final;

    /// Runs every pass. Fails with the first failure of a service, leaving the later ones unstarted.
    Task<> BootstrapAsync() final;

    /// Logs the services in the order of their levels.
    void InspectBootstrapLevels() final;
};

}  // namespace Tarnis
