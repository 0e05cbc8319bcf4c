#pragma once

#include "framework/injection/InjectContextBehaviour.h"
#include "world/store/IStore.h"

namespace Borea {

/// The base of every component that reads or changes the world: a proxy for the store it is bound to. Until it is
/// bound it keeps its subscribers waiting and drops its dispatches. A parent binds its children to itself:
/// `_view->Initialize(AsStore())`.
class StoreBehaviour : public InjectContextBehaviour, public IStore<World> {
public:
    StoreBehaviour();

    /// Binds the proxy, then runs `OnInitialized`.
    void Initialize(WorldStore store);
    bool Initialized() const { return _initialized; }

    /// This component as a store for others. It goes on forwarding after the component is destroyed.
    WorldStore AsStore();

    Shared<World> State() const final { return WorldImpl().State(); }
    void Dispatch(const IAction& action) final;
    Observable<Shared<World>> States() const final;

    /// For a dispatch that must not nest inside the current notification.
    void DispatchNextFrame(const IAction& action);

protected:
    /// Where a subclass subscribes to the world and binds its children.
    virtual void OnInitialized() {}

    IStore<World>& WorldImpl() const { return *_worldImpl; }

private:
    /// The subscribers that came before the binding.
    struct Buffer;

    Task<> DispatchNextFrameAsync(IAction action);

    WorldStore _worldImpl;
    /// Made for the first early subscriber, so that a proxy without one adds nothing to the cost of a dispatch.
    mutable std::shared_ptr<Buffer> _buffer;
    bool _initialized = false;
};

namespace StoreBehaviourExtensions {

/// Binds an optional child: does nothing when it is unset or destroyed.
void InitializeSafe(const Ref<StoreBehaviour>& behaviour, WorldStore store);

}  // namespace StoreBehaviourExtensions

using StoreBehaviourExtensions::InitializeSafe;

}  // namespace Borea
