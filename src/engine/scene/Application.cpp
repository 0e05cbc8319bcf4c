/*
 * Runs the engine frame by frame. Step advances the clocks, runs the work posted since the last
 * frame, then goes through the phases, with FixedUpdate and Physics repeated as often as the game
 * time allows, and lets the scene graph end the frame. Systems take part through callbacks added
 * to a phase.
 */
#include "engine/scene/Application.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <optional>

#include "engine/EngineComponents.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/templates/ComponentRegistry.h"
#include "engine/scene/templates/TemplateLibrary.h"

namespace Engine {
namespace {

constexpr double FixedStep = 1.0 / 60;

/// After a longer stall the game slows down instead of jumping.
constexpr double LongestGameFrame = 1.0 / 3;

/// Absorbs rounding, so that frames of exactly one step get exactly one step.
constexpr double StepTolerance = 1e-6;

}  // namespace

Application::Application(std::shared_ptr<const IAssets> assets)
    : _assets(assets ? std::move(assets) : std::make_shared<MemoryAssets>()) {
    // A pointer without ownership: the runtime can find the application but never deletes it. It
    // comes first, so that App() already works for whatever is made below.
    Provide(std::shared_ptr<Application>(std::shared_ptr<void>(), this));
    RegisterEngineComponents(Instance<ComponentRegistry>());
    Provide(std::make_shared<TemplateLibrary>(_assets));
    Instance<SceneGraph>();
}

Application::~Application() {
    // The scenes go while the instances they may use still exist. ShutDown is called here because
    // `_phases` and the subjects are gone by the time the base's destructor runs.
    Instance<SceneGraph>().DestroyEverything();
    ShutDown();
}

void Application::Step(double seconds) {
    using Clock = std::chrono::steady_clock;
    // Kept for the whole frame, so that work which turns measuring on or off midway does no harm.
    const std::optional<Clock::time_point> start = IsMeasuringWork() ? std::optional(Clock::now()) : std::nullopt;
    AdvanceTime(seconds);
    RunPosted();
    Run(Phase::Input);
    Run(Phase::Network);
    RunFixedSteps();
    // Covers Update up to the last phase. A phase put before Update in the enum needs a call of
    // its own above.
    for (int phase = static_cast<int>(Phase::Update); phase < std::ssize(_phases); ++phase) Run(Phase{phase});
    const bool closedScene = Instance<SceneGraph>().EndFrame();
    if (start) _work.Logic = std::chrono::duration<float>(Clock::now() - *start).count();
    if (closedScene) {
        _sceneClosedSubject.OnNext();
        // What the scene and the caches freed lies scattered through the heap; hand its whole pages back.
        malloc_trim(0);
    }
}

Subscription Application::Add(Phase phase, std::function<void()> work) {
    return _phases[static_cast<int>(phase)].Add(std::move(work));
}

void Application::Post(std::function<void()> work) {
    const std::scoped_lock lock(_postedMutex);
    _posted.push_back(std::move(work));
}

void Application::SetPaused(bool paused) {
    // The new state is stored before anyone is told, so listeners that ask see it, and setting the
    // same state again tells nobody.
    if (std::exchange(_paused, paused) == paused) return;
    Instance<SceneGraph>().TellPause(paused);
    _pauseSubject.OnNext(paused);
}

void Application::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    Instance<SceneGraph>().TellFocus(focused);
    _focusSubject.OnNext(focused);
}

void Application::Quit() {
    _quitRequested = true;
    Instance<SceneGraph>().TellQuit();
    _quitSubject.OnNext();
}

void Application::AdvanceTime(double seconds) {
    // The limit applies before the scale: a stall of 2 s gives 1/3 s of game time, or 20 steps, at
    // scale 1, and 40 steps at scale 2. The unscaled times get the full 2 s.
    const double gameSeconds = std::min(seconds, LongestGameFrame) * _time.Scale;
    ++_time.Frame;
    _time.Delta = static_cast<float>(gameSeconds);
    _time.UnscaledDelta = static_cast<float>(seconds);
    _time.Now += gameSeconds;
    _time.UnscaledNow += seconds;
    _unsteppedSeconds += gameSeconds;
}

void Application::RunPosted() {
    std::unique_lock lock(_postedMutex);
    // Taken out under the lock but run without it, so work may call Post itself; what it posts
    // waits for the next frame.
    const auto posted = std::exchange(_posted, {});
    lock.unlock();
    for (const auto& work : posted) Guarded(work);
}

void Application::RunFixedSteps() {
    // Work in a fixed step reads the step's length as Delta; the frame's own is put back
    // afterwards.
    const float frameDelta = std::exchange(_time.Delta, FrameTime::FixedDelta);
    for (; _unsteppedSeconds >= FixedStep - StepTolerance; _unsteppedSeconds -= FixedStep) {
        Run(Phase::FixedUpdate);
        Run(Phase::Physics);
    }
    _time.Delta = frameDelta;
    // A frame of 0.025 s runs one step and leaves 0.0083 s, a fraction of 0.5. The tolerance can
    // leave a hair less than 0, hence the clamp.
    _time.FixedFraction = Clamp01(static_cast<float>(_unsteppedSeconds / FixedStep));
}

void Application::Run(Phase phase) {
    _phases[static_cast<int>(phase)].Invoke();
}

Application& App() {
    if (auto* application = Runtime::Current().Find<Application>()) return *application;
    throw InvalidOperationError("the engine is not running: make an Engine::Application first");
}

}  // namespace Engine
