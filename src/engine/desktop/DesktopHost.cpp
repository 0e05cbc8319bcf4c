#include "engine/desktop/DesktopHost.h"

#include <unistd.h>

#include <thread>

#include "engine/audio/AudioDevice.h"
#include "engine/desktop/DialogFilePicker.h"
#include "engine/desktop/Endings.h"
#include "engine/desktop/RumbleVibrator.h"
#include "engine/desktop/SystemClipboard.h"
#include "engine/desktop/SystemUrlOpener.h"
#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/Input.h"
#include "engine/platform/Window.h"
#include "engine/platform/web/CurlTransport.h"
#include "engine/platform/web/WorkerPool.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Session.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;

/// Often enough to redraw a window that is uncovered or resized, and to notice a signal.
constexpr auto PausedFramePeriod = 200ms;
constexpr int WorkerThreads = 2;

void RequireWritableFolder(const std::filesystem::path& folder) {
    std::error_code failure;
    std::filesystem::create_directories(folder, failure);
    if (failure) throw IoError(fmt::format("cannot make the data folder {}: {}", folder.string(), failure.message()));
    if (access(folder.c_str(), R_OK | W_OK | X_OK) != 0) Files::ThrowLastError("write to the data folder", folder);
}

}  // namespace

DesktopHost::DesktopHost(const std::string& title, PixelSize size, const PlatformFacts& facts, Preferences::Check check)
    : _app(std::make_shared<FolderAssets>(facts.AssetFolder)) {
    // First, so that a signal at any stage is a quit that saves; the window's library then leaves them to us.
    Endings::CatchQuitSignals();
    RequireWritableFolder(facts.DataFolder);
    // Before the window, so that a second game on the same folder says so and ends without one.
    Session::Begin(facts, std::make_shared<DiskFileSystem>(), std::move(check));
    _window = std::make_shared<Window>(title, size);
    Endings::SaveOnLostDisplay([] { Session::End(); });
    _vibrator = std::make_shared<RumbleVibrator>();

    _app.Provide<Surface>(_window);
    _app.Provide<IVibrator>(_vibrator);
    _app.Provide<IClipboard>(std::make_shared<SystemClipboard>());
    _app.Provide<IUrlOpener>(std::make_shared<SystemUrlOpener>());
    _app.Provide<IFilePicker>(std::make_shared<DialogFilePicker>());
    _app.Provide<IWebTransport>(std::make_shared<CurlTransport>());
    _app.Provide(std::make_shared<WorkerPool>(WorkerThreads));
    if (const auto speakers = AudioDevice::OpenSpeakers()) _app.Provide(speakers);
    _app.Instance<Screen>().SetSize(_window->Size());
}

DesktopHost::~DesktopHost() = default;

// A frame is shown only once the next has been worked out, just before that is drawn: the device finishes its last
// pixels while the loop sleeps, steps and finds what to draw, instead of the loop waiting for them. A paused game draws
// seldom, so what it draws is shown at once.
void DesktopHost::Run() {
    Time::time_point nextFrame = _lastStep = Time::now();
    bool unshown = false;
    const auto showLast = [&] {
        if (std::exchange(unshown, false)) _window->Present();
    };
    while (!_app.IsQuitRequested() && !_window->IsQuitRequested() && Endings::QuitSignal() == 0) {
        FollowWindow();
        Step();
        // A frame drawn before the window was minimised is dropped.
        if (_window->IsMinimized()) unshown = false;
        if (!_window->IsMinimized()) {
            Guarded([&] { _app.Instance<FrameRenderer>().Draw(showLast); });
            showLast();
            unshown = !_app.IsPaused();
            if (!unshown) _window->Present();
        }
        // A late frame is not made up for.
        nextFrame = std::max(nextFrame + FramePeriod(), Time::now());
        std::this_thread::sleep_until(nextFrame);
    }
    if (unshown && !_window->IsMinimized()) _window->Present();
    // A display lost during the last save ends the game without a second one.
    Endings::SaveOnLostDisplay({});
    try {
        Session::End();
    } catch (...) {
        Endings::Ended(EXIT_FAILURE);
        throw;
    }
    Endings::Ended();
}

void DesktopHost::FollowWindow() {
    _window->PumpEvents(_app.Instance<Input>());
    Screen& screen = _app.Instance<Screen>();
    screen.SetSize(_window->Size());

    const bool inFront = _window->HasFocus() && !_window->IsMinimized();
    _window->SetSleepTimeout(inFront ? screen.SleepTimeout() : SleepTimeout::SystemSetting);
    _app.SetFocused(inFront);
    _app.SetPaused(!inFront);
}

// As on a phone, a paused game gets no frames.
void DesktopHost::Step() {
    const Time::time_point now = Time::now();
    const std::chrono::duration<double> elapsed = now - std::exchange(_lastStep, now);
    if (_app.IsPaused()) return;
    _vibrator->Advance(static_cast<float>(elapsed.count()));
    _app.Step(elapsed.count());
}

DesktopHost::Time::duration DesktopHost::FramePeriod() {
    if (_app.IsPaused()) return PausedFramePeriod;
    const int rate = _app.Instance<Screen>().TargetFrameRate();
    return rate > 0 ? Time::duration(1s) / rate : Time::duration::zero();
}

}  // namespace Engine
