/*
 * Steps an engine application by hand and checks which callbacks, timers, waits and poses result.
 * Probes append their callbacks to one trace held by the application, and taking the trace also
 * empties it, so a check sees just what came after the previous take. Time moves only through
 * app.Step, which is why the tests count frames exactly.
 */
#include <gmock/gmock.h>

#include <thread>

#include "Probe.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "support/ConsoleCapture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LifeCycle : testing::Test {
    Ref<Probe> Add(const std::string& name, const Ref<SceneObject>& parent = {}, bool active = true) {
        return SceneObject::Create(name, parent, active)->AddComponent<Probe>();
    }

    void Run(int frames) {
        for (int i = 0; i < frames; ++i) app.Step();
    }

    Application app;
};

struct Closer : Component {
    // Destroys its own object before the first wait, so the flow resumes when the component is
    // already dead. The first write to reached still goes through; the call to Owner() after it
    // cancels the flow, so the second write is not reached.
    Task<> CloseAsync(int* reached) {
        Owner().Destroy();
        co_await Delay(0.1);
        *reached = ++Steps;
        Owner().SetActive(false);
        *reached = ++Steps;
    }

    int Steps = 0;
};

TEST_F(LifeCycle, CallbacksComeInOrderAndDestructionWaitsForTheFrameEnd) {
    const auto parent = Add("a", {}, false);
    const auto child = Add("b", parent->Owner());
    EXPECT_THAT(ProbeTrace::Take(), IsEmpty());

    parent->Owner().SetActive(true);
    EXPECT_THAT(ProbeTrace::Take(), ElementsAre("a wake", "a enable", "b wake", "b enable"));

    // Destruction asked for between frames is only queued: the child is still alive below, and
    // both probes start, step and update once more before they are disabled and destroyed.
    parent->Owner().Destroy();
    EXPECT_TRUE(child);
    // A frame of 2/60 s holds two fixed steps but one update, hence the two rounds of "step" in
    // the trace.
    app.Step(2.0 / 60);
    EXPECT_THAT(ProbeTrace::Take(),
                ElementsAre("a start", "b start", "a step", "b step", "a step", "b step", "a update", "b update",
                            "a disable", "b disable", "a destroy", "b destroy"));
    EXPECT_FALSE(child);
    EXPECT_THROW(child->Enabled(), DeadObjectError);
}

// Deactivating in Awake stops the activation halfway: "a" is not enabled, so it gets no disable
// later, and "b" never wakes, so its destruction leaves no entry.
TEST_F(LifeCycle, AComponentMayDeactivateItselfWhileWaking) {
    const auto parent = Add("a", {}, false);
    Add("b", parent->Owner());
    parent->Reaction = [&](std::string_view callback) {
        if (callback == "wake") parent->Owner().SetActive(false);
    };
    parent->Owner().SetActive(true);
    Run(1);
    parent->Owner().DestroyImmediate();
    EXPECT_THAT(ProbeTrace::Take(), ElementsAre("a wake", "a destroy"));
}

TEST_F(LifeCycle, AnyCallbackMayDestroyAnAncestorOrThrow) {
    for (const std::string when : {"wake", "enable", "start", "update", "disable", "destroy"}) {
        const ConsoleCapture console;
        const auto top = SceneObject::Create("top", {}, false);
        const auto first = Add("a", top);
        const auto second = Add("b", top);
        first->Reaction = [&](std::string_view callback) {
            if (callback != when) return;
            top->DestroyImmediate();
            throw Error("broken");
        };
        top->SetActive(true);
        Run(1);
        // For "disable" and "destroy" nothing has fired yet, so this call sets off the reaction,
        // which destroys the parent from inside the child's own destruction. In the other rounds
        // the probe is already gone.
        if (first) first->Owner().DestroyImmediate();

        EXPECT_FALSE(top || first || second) << when;
        EXPECT_THAT(console.Errors, ElementsAre("Error: broken")) << when;
        EXPECT_EQ(std::ranges::count(ProbeTrace::Take(), "a destroy"), 1) << when;
    }
}

TEST_F(LifeCycle, AFlowOutlivesItsComponentUntilItTouchesTheScene) {
    int reached = 0;
    const Task<> flow = SceneObject::Create("screen")->AddComponent<Closer>()->CloseAsync(&reached);
    Run(10);
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(flow.Status(), TaskStatus::Cancelled);
}

TEST_F(LifeCycle, TimersRunWhileInactiveNeverCatchUpAndEndWithTheirOwner) {
    const auto owner = SceneObject::Create("owner", {}, false);
    int game = 0, real = 0;
    Interval(0.5).Subscribe(owner.Get(), [&] { ++game; });
    // 600 frames make 10 s, so 20 ticks; skipping one leaves this count at 19.
    Interval(0.5, TimeBase::Real).Skip(1).Subscribe(owner.Get(), [&] { ++real; });
    Run(600);
    EXPECT_EQ(game, 20);

    app.SetTimeScale(0);
    // One frame of 10 s brings the real timer a single tick, 19 to 20, not twenty. The 29 frames
    // after it stay just short of the next half second.
    app.Step(10);
    Run(29);
    EXPECT_EQ(game, 20);
    EXPECT_EQ(real, 20);

    owner->DestroyImmediate();
    Run(60);
    EXPECT_EQ(real, 20);
}

TEST_F(LifeCycle, WaitsResumeInALaterFrameOrAtOnceWhenCancelled) {
    const CancellationSource cancellation;
    const Task<> never = WaitUntil([] { return false; }, cancellation.Token());
    Task<> next, laidOut;
    std::thread([&] {
        app.Post([&] {
            next = NextFrame();
            laidOut = EndOfFrame();
        });
    }).join();

    // The posted work runs within this frame, so the end-of-frame wait completes in it while the
    // next-frame wait needs another.
    Run(1);
    EXPECT_FALSE(next.IsCompleted());
    EXPECT_TRUE(laidOut.IsCompleted());
    Run(1);
    EXPECT_TRUE(next.IsCompleted());
    cancellation.Cancel();
    EXPECT_EQ(never.Status(), TaskStatus::Cancelled);
}

TEST_F(LifeCycle, ReparentingKeepsThePoseThatWasAskedFor) {
    const auto cart = SceneObject::Create("cart");
    const auto crate = SceneObject::Create("crate");
    cart->SetLocalPose({10, 0, 0}, Quaternion::Euler({0, 90, 0}), Vector3::One * 2);
    crate->SetPosition({12, 0, 0});

    crate->SetParent(cart);
    // The crate is 2 along x from the cart; undoing the 90 degree turn gives (0, 0, 2), and the
    // scale of 2 halves it to (0, 0, 1).
    EXPECT_LT(Distance(crate->LocalPosition(), {0, 0, 1}), 1e-5f);
    EXPECT_LT(Distance(crate->WorldScale(), Vector3::One), 1e-5f);
    cart->SetForward(-Vector3::Forward);
    EXPECT_LT(Distance(crate->Position(), {10, 0, -2}), 1e-5f);
    EXPECT_THROW(cart->SetParent(crate), InvalidOperationError);

    const auto lid = SceneObject::Create("lid", cart);
    // An index below zero is taken as the front, so the lid comes before the crate.
    lid->SetSiblingIndex(-5);
    EXPECT_THAT(cart->Children(), ElementsAre(lid, crate));
    crate->SetParent({}, Keep::LocalPose);
    EXPECT_LT(Distance(crate->Position(), {0, 0, 1}), 1e-5f);
}

}  // namespace
}  // namespace Engine
