/*
 * Drives the camera through the shared render service and checks focus flights, shakes and
 * displacements by what the main camera shows as game time passes. Each change of the input lock
 * is appended to a list, so a test can compare the whole order of locking and unlocking. Focus
 * requests compete for one camera, one arrow and one lock, and several tests start a request while
 * another is running. The choice of the point to focus on is tested apart from the flights, by
 * calling FocusPoints directly with a table of worlds.
 */
#include "StageFixture.h"
#include "engine/animation/cameras/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "presentation/render/DirectorRig.h"
#include "presentation/render/FocusPoints.h"
#include "presentation/render/SharedRenderService.h"

namespace Borea {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Focus : public StageFixture {
protected:
    Focus() {
        // The rest at the target is fixed at 1 second, because the waits in the tests are timed
        // around it.
        _configuration["params"]["default"]["CameraFocusDelaySeconds"] = 1;
        Start();
        _context.BuildingsParent = SceneObject::Create("Buildings");
        _context.SinksParent = SceneObject::Create("Sinks");
        Render().ApplyRenderContext(_context.Build());
        Render().LockListener().Subscribe(&Render(), [this](bool isLocked) { _locks.push_back(isLocked); });
    }

    // A focus that is still running reports its unlocking as the game ends.
    ~Focus() override { _game.reset(); }

    static SharedRenderService& Render() { return *SharedRenderService::Instance(); }
    static SceneObject& Arrow() { return *Render().Owner().Find("Arrow"); }

    // Viewport coordinates run from 0 to 1, so (0.5, 0.5) is the middle of the screen. XY drops
    // the depth, which does not matter here.
    static bool IsCentred(Vector3 point) {
        return Distance(Camera::Main()->WorldToViewportPoint(point).XY(), Vector2{0.5f, 0.5f}) < 0.01f;
    }

    RenderServiceContext::Builder _context;
    // Members of this class are destroyed before those of the base, which owns _game. The
    // destructor therefore ends the game itself, while the listener can still append here.
    std::vector<bool> _locks;
};

TEST_F(Focus, FliesThereRestsAndFliesBackWithTheArrowOnAMovingTarget) {
    const auto sink = Place("logs", ObjectType::Sink, _context.SinksParent, {30, 0, 10});
    const Task<> focus = Render().FocusAsync("logs", ObjectType::Sink);
    _game->Wait(1.5);
    EXPECT_TRUE(IsCentred({30, 0, 10}));
    // The target moves while the camera rests on it, and the arrow has to follow from X = 30 to
    // 31.
    sink->Owner().SetPosition({31, 0, 10});
    _game->Wait(1.2);
    EXPECT_TRUE(Arrow().ActiveSelf());
    EXPECT_EQ(Arrow().Position().X, 31);
    EXPECT_THAT(_locks, ElementsAre(true));

    // The flight back ends between 2.7 and 2.9 after the start; until then the lock stays on and
    // the arrow stays visible.
    _game->Wait(0.2);
    EXPECT_EQ(focus.Status(), TaskStatus::Succeeded);
    EXPECT_TRUE(IsCentred({}));
    EXPECT_FALSE(Arrow().ActiveSelf());
    EXPECT_THAT(_locks, ElementsAre(true, false));
    // A point created under the sink for the focus must be gone once the focus ends.
    EXPECT_EQ(sink->Owner().ChildCount(), 0);
}

TEST_F(Focus, ASecondFocusInMidFlightKeepsItsArrowAndLock) {
    const Task<> first = Render().FocusAsync(Place("a", ObjectType::Sink, {}, {30, 0, 0}));
    _game->Wait(0.5);
    const Task<> second = Render().FocusAsync(Place("b", ObjectType::Sink, {}, {-30, 0, 0}));
    // A replaced focus finishes as succeeded, not as cancelled or failed, so code awaiting it
    // simply goes on.
    EXPECT_EQ(first.Status(), TaskStatus::Succeeded);
    _game->Wait(1.9);
    EXPECT_TRUE(Arrow().ActiveSelf());
    EXPECT_TRUE(IsCentred({-30, 0, 0}));
    // The first focus must release its lock before the second takes its own. If its cleanup came
    // later, it would unlock the input and hide the arrow in the middle of the second flight.
    EXPECT_THAT(_locks, ElementsAre(true, false, true));

    _game->WaitUntil([&] { return second.IsCompleted(); });
    EXPECT_THAT(_locks, ElementsAre(true, false, true, false));
}

TEST_F(Focus, AFocusStartedByTheCancelledOnesWaiterWins) {
    const auto last = Place("c", ObjectType::Sink, {}, {0, 0, 40});
    // Starting b ends a, whose callback starts c while the call for b is still under way. As c is
    // then the newest request, b has to give way: the lock list shows one pair for a, one lock for
    // c and nothing from b.
    Render().FocusAsync(Place("a", ObjectType::Sink, {})).OnFinished([&] { Render().FocusAsync(last).Forget(); });
    Render().FocusAsync(Place("b", ObjectType::Sink, {})).Forget();
    _game->Wait(1.5);
    EXPECT_TRUE(IsCentred({0, 0, 40}));
    EXPECT_THAT(_locks, ElementsAre(true, false, true));
}

TEST_F(Focus, AMissingObjectOnlyWarns) {
    Render().FocusAsync("nothing", ObjectType::Sink).Forget();
    EXPECT_THAT(_game->Warnings(), testing::Contains("[Focus]: Can't find object with id:  for focus type ."));
    EXPECT_THAT(_locks, IsEmpty());
}

TEST_F(Focus, ThePointShowsTheWayThroughBuildings) {
    const auto saloon = Place<FakeBuilding>("saloon", ObjectType::Building, _context.BuildingsParent);
    // Passages are one-way. There is none leading from floor 3, which the case of a character on
    // that floor relies on.
    for (const auto [from, to] : {std::pair{1, 2}, {2, 1}, {2, 3}}) {
        saloon->Passages.push_back({from, to, SceneObject::Create(Format("stairs{0}{1}", from, to))});
    }
    const Ref<SceneObject> door = SceneObject::Create("door", saloon->Owner());
    door->SetTag("Focus");
    const auto sink = Place("logs", ObjectType::Sink, _context.SinksParent);
    const auto inside = [](const char* id, int floor) { return Share(BuildingIndex{id, floor, true}); };

    // Each case holds the character, the place of the sink and the name of the expected point.
    // From outside or from another building the way leads to the door. From floor 1 to floor 3 it
    // leads first to stairs12, as no passage goes there directly, and from floor 2 to the outdoors
    // it leads down by stairs21. Where no way is known, as from floor 3 or with the unknown
    // building "ruin", the point is on the sink itself.
    const std::tuple<Shared<Character>, Shared<BuildingIndex>, const char*> cases[] = {
        {nullptr, nullptr, "__focus_logs"},
        {nullptr, inside("saloon", 2), "door"},
        {CharacterIn("church", 1), inside("saloon", 1), "door"},
        {CharacterIn("saloon", 2), inside("saloon", 2), "__focus_logs"},
        {CharacterIn("saloon", 1), inside("saloon", 3), "__focus_stairs12"},
        {CharacterIn("saloon", 2), inside("saloon", 3), "__focus_stairs23"},
        {CharacterIn("saloon", 2), nullptr, "__focus_stairs21"},
        {CharacterIn("saloon", 3), nullptr, "__focus_logs"},
        {nullptr, inside("ruin", 1), "__focus_logs"},
    };
    for (const auto& [character, place, name] : cases) {
        World::Builder world;
        world.Character = character;
        world.Sinks = {Share(Sink{.Id = "logs", .Building = place})};
        const Ref<SceneObject> point = FocusPoints::GetFocusObjectPoint(*sink, _context, world.Build());
        EXPECT_EQ(point->Name(), name);
        FocusPoints::Release(point);
        // Points named "__focus_" are made for the call and destroyed on release. The door is part
        // of the building and has to survive it.
        EXPECT_EQ(point->IsDoomed(), point != door);
    }
}

TEST_F(Focus, AShakeDiesOutWhateverItsDuration) {
    const Ref<VirtualCamera> camera = DirectorRig::FindCamera(DirectorRig::CharacterKey);
    Render().ShakeAsync(4, 1).Forget();
    _game->Wait(0.5);
    // The gain falls evenly with time: halfway through a shake of strength 4 it is 4 * 0.5 = 2.
    EXPECT_NEAR(camera->AmplitudeGain(), 2, 0.1);
    _game->Wait(0.6);
    EXPECT_EQ(camera->AmplitudeGain(), 0);

    // A duration of zero must complete at once and leave no gain behind, without dividing by the
    // duration.
    EXPECT_TRUE(Render().ShakeAsync(4, 0).IsCompleted());
    EXPECT_EQ(camera->AmplitudeGain(), 0);
}

TEST_F(Focus, ADisplacementCutsBehindTheFadeAndUncoversTheScreenEvenAfterAFailure) {
    const Ref<CanvasGroup> fade = Render().Owner().Find("Fade")->GetComponent<CanvasGroup>();
    std::vector<float> alphas;
    const Task<> cut = Render().DisplacementAsync([&] {
        // The alpha is recorded inside the callback, which proves that the character is moved
        // while the fade fully covers the screen.
        alphas.push_back(fade->Alpha());
        SceneObject::FindWithTag("Character")->SetPosition({50, 0, 0});
    });
    _game->WaitUntil([&] { return !alphas.empty(); });
    // The camera is already on the new position when the wait ends, so it jumps there instead of
    // flying across the level.
    EXPECT_TRUE(IsCentred({50, 0, 0}));
    _game->WaitUntil([&] { return cut.IsCompleted(); });
    EXPECT_THAT(alphas, ElementsAre(1));

    _game->ExpectError("no floor");
    Render().DisplacementAsync([] { throw InvalidOperationError("no floor"); }).Forget();
    _game->Wait(0.5);
    EXPECT_FALSE(fade->Owner().ActiveSelf());
    // The second pair comes from the displacement that threw: its lock has to be released and its
    // fade removed just as after a success.
    EXPECT_THAT(_locks, ElementsAre(true, false, true, false));
}

}  // namespace
}  // namespace Borea
