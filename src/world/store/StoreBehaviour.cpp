/*
 * Lets a component act as a store before and after it is bound to a real one. Early subscribers
 * wait on a buffer that Initialize connects to the store, while later ones go to the store
 * directly.
 */
#include "world/store/StoreBehaviour.h"

#include "engine/scene/Waits.h"
#include "world/store/NopWorldStore.h"

namespace Borea {

struct StoreBehaviour::Buffer : BufferSubjectUnsafe<Shared<World>> {};

// Starting with a store that does nothing means State and Dispatch need no null check.
StoreBehaviour::StoreBehaviour() : _worldImpl(std::make_shared<NopWorldStore>()) {}

void StoreBehaviour::Initialize(WorldStore store) {
    if (!store) throw ArgumentError(ClassName(typeid(*this)) + " cannot be bound to an absent store");
    _worldImpl = store;
    if (_buffer) {
        // Lasts as long as the store, since the early subscribers may outlive this component.
        (void)store->States().Subscribe([buffer = _buffer](const Shared<World>& world) { buffer->OnNext(world); });
        _buffer->OnNext(store->State());
    }
    // Set before the hook runs, so that subscriptions made in OnInitialized go straight to the
    // store and not to the buffer.
    _initialized = true;
    OnInitialized();
}

WorldStore StoreBehaviour::AsStore() {
    // The pointer leads to the store interface but shares ownership of the whole component, which
    // must itself be held by a shared pointer.
    return {shared_from_this(), this};
}

void StoreBehaviour::Dispatch(const IAction& action) {
    // A subscriber may bind this proxy to another store.
    const WorldStore store = _worldImpl;
    store->Dispatch(action);
}

Observable<Shared<World>> StoreBehaviour::States() const {
    if (_initialized) return WorldImpl().States();
    if (!_buffer) _buffer = std::make_shared<Buffer>();
    return *_buffer;
}

void StoreBehaviour::DispatchNextFrame(const IAction& action) {
    DispatchNextFrameAsync(action).Forget();
}

// The action is taken by value, because the caller's reference may be gone by the next frame.
Task<> StoreBehaviour::DispatchNextFrameAsync(IAction action) {
    co_await NextFrame();
    Dispatch(action);
}

void StoreBehaviourExtensions::InitializeSafe(const Ref<StoreBehaviour>& behaviour, WorldStore store) {
    if (behaviour) behaviour->Initialize(std::move(store));
}

}  // namespace Borea
