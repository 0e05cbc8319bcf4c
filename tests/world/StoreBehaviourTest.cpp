/*
 * Checks how scene components pass on a world store that may be connected late. A child takes its
 * parent as its store, and the parent gets the real one, so states flow down and actions go up
 * only once the whole chain is joined.
 */
#include "world/store/StoreBehaviour.h"

#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "model/world/World.h"

namespace Borea {
namespace {

using testing::ElementsAre;

struct Renamed {
    static constexpr std::string_view Type = "renamed";
    std::string Id;
};

Shared<World> WorldNamed(std::string id) {
    World::Builder world;
    world.Id = std::move(id);
    return world.Build();
}

struct RenamingStore : IStore<World> {
    Shared<World> State() const override { return Worlds.Value(); }
    void Dispatch(const IAction& action) override { Worlds.OnNext(WorldNamed(action.As<Renamed>().Id)); }
    Observable<Shared<World>> States() const override { return Worlds; }

    // The subject replays its latest value to a new subscriber, which is why "first" is heard on
    // connecting without any dispatch.
    BehaviorSubject<Shared<World>> Worlds{WorldNamed("first")};
};

struct StoreProxy : testing::Test {
    Application app;
    WorldStore store = std::make_shared<RenamingStore>();
    Ref<StoreBehaviour> parent = SceneObject::Create("Parent")->AddComponent<StoreBehaviour>();
    Ref<StoreBehaviour> child = SceneObject::Create("Child")->AddComponent<StoreBehaviour>();
    std::vector<std::string> heard;
};

TEST_F(StoreProxy, EarlySubscribersWaitAndEarlyDispatchesAreDropped) {
    // Until the parent is connected, the subscriber hears a placeholder world, and "lost" is
    // dropped, not kept for later.
    child->Observe(&World::Id).Subscribe(child.Get(), [&](const std::string& id) { heard.push_back(id); });
    child->Initialize(parent->AsStore());
    child->Dispatch(Renamed{"lost"});
    parent->Initialize(store);
    child->Dispatch(Renamed{"second"});
    EXPECT_THAT(heard, ElementsAre("__nop_world", "first", "second"));
}

TEST_F(StoreProxy, ADeferredDispatchArrivesEvenWhenItsSenderIsGone) {
    parent->Initialize(store);
    child->Initialize(parent->AsStore());
    child->DispatchNextFrame(Renamed{"late"});
    child->Owner().DestroyImmediate();
    parent->Owner().DestroyImmediate();
    // The child is destroyed by now, and InitializeSafe must cope with that.
    InitializeSafe(child, store);
    EXPECT_EQ(store->State()->Id, "first");
    // The action waits for the next frame and needs neither component by then.
    app.Step();
    EXPECT_EQ(store->State()->Id, "late");
}

}  // namespace
}  // namespace Borea
