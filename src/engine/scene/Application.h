#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "base/CallbackList.h"
#include "base/Runtime.h"
#include "base/Subject.h"
#include "engine/scene/Object.h"

namespace Engine {

class IAssets;

/// The steps of a frame, in order. `FixedUpdate` and `Physics` run once for each 1/60 s of game time that has passed.
enum class Phase {
    Input,
    Network,
    FixedUpdate,
    Physics,
    Update,
    Waits,
    Tweens,
    Navigation,
    Animation,
    LateUpdate,
    Cameras,
    Effects,
    Layout,
    EndOfFrame,
    Audio,
};

/// The frame's times, in seconds.
struct FrameTime {
    static constexpr float FixedDelta = 1.f / 60;

    /// Game time since the last frame; `FixedDelta` inside a physics step.
    float Delta = 0;
    float UnscaledDelta = 0;
    double Now = 0;
    double UnscaledNow = 0;
    /// How far this frame lies past the last physics step, from 0 to 1.
    float FixedFraction = 0;
    std::int64_t Frame = 0;
    /// Game seconds to one real second; 0 stops the game.
    float Scale = 1;
};

/// Real seconds that the last finished frame spent working; measured only while something asks for them.
struct FrameWork {
    /// The steps of `Application::Step`: input, physics, the game's components, animation, layout and sound.
    float Logic = 0;
    /// Handing the frame to the graphics device, on the processor.
    float Drawing = 0;
};

/// One run of the engine. It has no window and no clock of its own: a host or a test calls `Step`.
/// An engine system is an `Instance<T>()` that adds itself to a phase when it is made.
class Application : public Runtime {
public:
    /// Without assets it has an empty set.
    explicit Application(std::shared_ptr<const IAssets> assets = nullptr);

    /// Destroys the scenes, then the unfinished flows, then the instances.
    ~Application() override;

    const IAssets& Assets() const { return *_assets; }
    const FrameTime& Time() const { return _time; }
    void SetTimeScale(float scale) { _time.Scale = scale; }

    /// Runs one frame that took this much real time.
    void Step(double seconds = 1.0 / 60);

    /// Each caller that turns the measuring on turns it off again; while nobody has, frames are not timed.
    void MeasureWork(bool on) { _measurers += on ? 1 : -1; }
    bool IsMeasuringWork() const { return _measurers > 0; }
    const FrameWork& Work() const { return _work; }
    /// For the one who draws the frames.
    void RecordDrawing(float seconds) { _work.Drawing = seconds; }

    /// Runs the work in that phase of every frame, after what was added before.
    Subscription Add(Phase phase, std::function<void()> work);

    /// Runs the work at the start of the next frame. The only member that other threads may call.
    void Post(std::function<void()> work);

    /// These tell the active components and the listeners, when the state changes.
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    bool IsPaused() const { return _paused; }
    bool IsFocused() const { return _focused; }

    /// Asks the host to quit after this frame.
    void RequestQuit() { _quitRequested = true; }
    bool IsQuitRequested() const { return _quitRequested; }

    /// Called once by the host before it destroys the application; a killed game never gets here.
    void Quit();

    Observable<bool> PauseListener() const { return _pauseSubject; }
    Observable<bool> FocusListener() const { return _focusSubject; }
    Observable<> QuitListener() const { return _quitSubject; }
    /// Tells, at the end of a frame, that the objects of a closed scene are gone: caches then let go of what only
    /// that scene used.
    Observable<> SceneClosedListener() const { return _sceneClosedSubject; }

private:
    void AdvanceTime(double seconds);
    void RunPosted();
    void RunFixedSteps();
    void Run(Phase phase);

    std::shared_ptr<const IAssets> _assets;
    FrameTime _time;
    double _unsteppedSeconds = 0;
    FrameWork _work;
    int _measurers = 0;
    std::array<CallbackList<>, static_cast<int>(Phase::Audio) + 1> _phases;
    std::mutex _postedMutex;
    std::vector<std::function<void()>> _posted;
    bool _paused = false;
    bool _focused = true;
    bool _quitRequested = false;
    Subject<bool> _pauseSubject;
    Subject<bool> _focusSubject;
    Subject<> _quitSubject;
    Subject<> _sceneClosedSubject;
};

/// The running application.
Application& App();

inline const FrameTime& GameTime() {
    return App().Time();
}

}  // namespace Engine
