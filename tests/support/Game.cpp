/*
 * Runs the real application for a test: Start builds it on a manual clock, fake devices and a
 * temporary folder, and Step moves the clock and the application on together, frame by frame. The
 * waits are built on Step, so game time passes only as frames run or when LeaveFor moves the
 * clock. The clock, devices and folder belong to Game and outlive the application, which is how a
 * restart finds the same save. Logged errors come in through OnLogged and are settled in the
 * destructor.
 */
#include "support/Game.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "base/Random.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/OffscreenSurface.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Session.h"
#include "engine/ui/RectTransform.h"
#include "framework/overlays/BoreaUiService.h"
#include "framework/save/SavedGame.h"
#include "framework/scenes/LoadingRendererBehaviour.h"
#include "framework/scenes/SystemAlertOverlay.h"
#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "scene/core/CoreBehaviour.h"
#include "support/PatchedAssets.h"

namespace Borea {

using namespace Engine;

namespace {

/// Rounded up, so that sixty frames are never less than a second.
constexpr TimeSpan FrameSpan = TimeSpan::FromTicks(166'667);

}  // namespace

Game::Game(GameOptions options) : _options(std::move(options)) {
    _options.Facts.Version = GameVersion();
    _options.Facts.DataFolder = _dataFolder.Path();
    _options.Facts.CacheFolder = _dataFolder / "cache";
    // Registered before Start, because the first start may already log them.
    for (const std::string& error : _options.ExpectedErrors) ExpectError(error);
    Start();
}

// The application goes first, while the list of expected errors still exists, so an error logged
// during its teardown is matched too.
Game::~Game() {
    Kill();
    for (const ExpectedError& error : _expectedErrors) {
        if (error.IsRequired && !error.WasLogged) ADD_FAILURE() << "Expected an error containing: " << error.Text;
    }
}

void Game::Step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Sixty frames add 10,000,020 ticks, just over the 10,000,000 of a second. The clock also
        // moves when no application runs, so time passes after a quit.
        _clock->Advance(FrameSpan);
        if (!_app) continue;
        if (_hasOpeningToSkip) SkipOpening();
        _app->Step(FrameSeconds);
        if (_hasQuestLineToSkip) SkipQuestLine();
        // Quit destroys the application, so AfterStep runs only in the other branch, where there
        // is still one to hand over.
        if (_app->IsQuitRequested()) {
            Quit();
        } else if (_options.AfterStep) {
            _options.AfterStep(*_app);
        }
    }
}

void Game::Wait(double seconds) {
    // Rounds to whole frames: 0.5 seconds are 30 frames, and less than half a frame runs none.
    Step(RoundToInt(seconds / FrameSeconds));
}

void Game::WaitUntil(const std::function<bool()>& condition, double limit, std::source_location where) {
    const auto began = std::chrono::steady_clock::now();
    const auto realLimit = std::chrono::duration<double>(std::min(limit, 20.0));
    // The condition is asked before each frame, so one that holds already costs no time. A limit
    // of 60 allows 3600 frames, and the real time allowed is then 20 seconds.
    for (int framesLeft = RoundToInt(limit / FrameSeconds); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            // Both limits must be used up before it throws. Until then frames go on past the
            // limit, one after each short sleep, so that finished background work can reach the
            // game.
            if (std::chrono::steady_clock::now() - began >= realLimit) {
                throw Error(fmt::format("{}:{}: still waiting after {} s", where.file_name(), where.line(), limit));
            }
            // Play has run out before the other threads had their time: they have it, a frame at a time.
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        Step();
    }
}

void Game::WaitUntilLoaded() {
    const auto isAlert = [](const Ref<IOverlayBase>& overlay) { return overlay.As<SystemAlertOverlay>().IsSet(); };
    WaitUntil([&] {
        return !LoadingRendererBehaviour::Instance()->IsShown() || Any(BoreaUiService::Instance()->Overlays(), isAlert);
    });
}

void Game::CloseAdvert() {
    // Not through `Tap`: an advert answers although the game's own input is off.
    if (!IsVisible("CloseAdvert")) throw InvalidOperationError("no advert is playing");
    TapAt(RectTransform::Of(*FindFirst("CloseAdvert")).WorldRect().Center());
}

void Game::LeaveFor(TimeSpan time) {
    const auto setInFront = [this](bool inFront) {
        if (!_app) return;
        _app->SetFocused(inFront);
        _app->SetPaused(!inFront);
    };
    setInFront(false);
    // The time passes in one jump with no frames in between, so the game meets the whole gap on
    // its next step. Without a running application only the clock moves.
    _clock->Advance(time);
    setInFront(true);
}

void Game::Start() {
    if (_app) throw InvalidOperationError("the game is running already");
    _app = std::make_unique<Application>(std::make_shared<PatchedAssets>(_options.Facts.AssetFolder, _options.Assets));
    // Set before the platform and the game, so that errors from their start are caught as well.
    _app->SetConsole([this](Severity severity, std::string_view line) { OnLogged(severity, line); });
    // Both skip flags are armed again on each start, as a restarted game may need its opening and
    // quest line skipped anew.
    _hasQuestLineToSkip = !_options.QuestLine;
    ProvidePlatform();
    // Runs after ProvidePlatform so that a test can replace a device, and before StartGame so that
    // the game sees the change.
    if (_options.BeforeStart) _options.BeforeStart(*_app);
    _hasOpeningToSkip = !_options.ShowsOpening;
    StartGame(_options.Launch);
    if (_options.WaitsForLoading) WaitUntilLoaded();
}

void Game::Quit() {
    // This call is the whole difference from Kill, which drops the application without ending the
    // session.
    Session::End();
    Kill();
}

void Game::Kill() {
    _app.reset();
}

void Game::Restart() {
    if (_app) Quit();
    Start();
}

Bitmap Game::Screenshot() {
    const Screen& screen = App().Instance<Screen>();
    if (!_surface) _surface = std::make_shared<OffscreenSurface>();
    // A restart makes a new application without a surface, so the kept one is provided again. The
    // size is set on each call because the screen may have changed.
    if (!_app->Find<Surface>()) _app->Provide<Surface>(_surface);
    _surface->Resize({screen.Width(), screen.Height()});
    _app->Instance<FrameRenderer>().Draw();
    return _surface->Capture();
}

Application& Game::App() const {
    if (!_app) throw InvalidOperationError("the game is not running");
    return *_app;
}

void Game::ProvidePlatform() {
    _app->Provide<Base::Clock>(_clock);
    // Each start draws other numbers, as it would on a device.
    _app->Provide(std::make_shared<RandomSource>(_options.Seed + (_starts++ << 32)));
    // One object serves all four interfaces, so a test reads everything recorded from Devices.
    _app->Provide<IClipboard>(_devices);
    _app->Provide<IUrlOpener>(_devices);
    _app->Provide<IFilePicker>(_devices);
    _app->Provide<IVibrator>(_devices);
    _app->Instance<Screen>().SetSize(_options.Size);
    const auto files = _options.Files ? _options.Files : std::make_shared<DiskFileSystem>();
    Session::Begin(_options.Facts, files, SavedGame::CheckPreferences);
}

void Game::SkipOpening() {
    // Step calls this before each frame until the core scene exists, and clearing the flag then
    // makes it happen once a start.
    if (Scenes::FindComponents<CoreBehaviour>().empty()) return;
    _hasOpeningToSkip = false;
    auto& user = Resolve<IUserService>();
    const Shared<Properties> properties = user.Latest()->Properties<Properties>();
    // Written only when the comic is unseen, and not awaited: the frames that follow carry the
    // write out.
    if (!properties->ComicViewed) user.UpdateAsync(With(properties, &Properties::ComicViewed, true)).Forget();
}

void Game::OnLogged(Severity severity, std::string_view line) {
    if (severity == Severity::Warning) _warnings.emplace_back(line);
    if (severity != Severity::Error) return;
    bool wasExpected = false;
    for (ExpectedError& error : _expectedErrors) {
        // No early exit, so one line can satisfy several expectations that it contains.
        if (Contains(line, error.Text)) wasExpected = error.WasLogged = true;
    }
    // Marks the test as failed without stopping it, so later errors are reported too.
    if (!wasExpected) ADD_FAILURE() << "Logged error: " << line;
}

}  // namespace Borea
