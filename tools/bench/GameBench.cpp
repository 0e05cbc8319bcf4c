#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <functional>
#include <iostream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <span>
#include <thread>

#include "base/Sequences.h"
#include "engine/audio/AudioDevice.h"
#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/OffscreenSurface.h"
#include "engine/render/FrameRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Session.h"
#include "engine/ui/layout/KeepClear.h"
#include "engine/ui/layout/LayoutQueue.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "framework/overlays/IUiService.h"
#include "framework/save/SavedGame.h"
#include "framework/scenes/LoadingRendererBehaviour.h"
#include "framework/storage/IBufferedStorageService.h"
#include "model/actions/Actions.h"
#include "model/expeditions/ExpeditionIndex.h"
#include "model/user/IUserService.h"
#include "objects/hurdles/HurdlePlaceholder.h"
#include "play/bot/WholeGame.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Game.h"
#include "support/Shots.h"
#include "support/TemporaryFolder.h"

// The running game, as a player has it: Home with every building built, from its busiest spot.

namespace Borea {

namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr Vector3 BusiestSpot{10, 0, 4};
/// A frame that is done sooner still waits for the display: that is what a player sees of a start or a move.
constexpr double DisplayFrameMs = 1000.0 / 60;

double ThreadCpuMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// The CPU time of all the process's threads, the device's among them.
double ProcessCpuMilliseconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

/// The process's anonymous memory, in MB: what it allocated itself, without the mapped files and the driver's code.
double AnonymousMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssAnon:")) return std::stod(line.substr(8)) / 1024;
    }
    return 0;
}

struct Spread {
    double Mean = 0, Median = 0, P90 = 0, P99 = 0, Fastest = 0, Slowest = 0;
};

Spread SpreadOf(std::vector<double> values) {
    if (values.empty()) return {};
    std::ranges::sort(values);
    const auto at = [&](double share) { return values[static_cast<size_t>(share * (values.size() - 1))]; };
    double sum = 0;
    for (const double value : values) sum += value;
    return {sum / static_cast<double>(values.size()), at(0.5), at(0.9), at(0.99), values.front(), values.back()};
}

void Report(benchmark::State& state, const std::string& prefix, const Spread& spread) {
    state.counters[prefix + "_mean_ms"] = spread.Mean;
    state.counters[prefix + "_median_ms"] = spread.Median;
    state.counters[prefix + "_p99_ms"] = spread.P99;
    state.counters[prefix + "_fastest_ms"] = spread.Fastest;
}

/// Home's hurdles and nine more of each scattered group, far to the south, where no camera of the town looks.
std::string HurdlesTimes10() {
    std::ifstream file(Files::AssetFolder() / "templates/Worlds-Stripped/Home/Hurdles.json");
    nlohmann::json hurdles = nlohmann::json::parse(file);
    nlohmann::json far = nlohmann::json::array();
    for (const nlohmann::json& group : hurdles["children"]) {
        if (!group.contains("scatter")) continue;
        for (int copy = 1; copy < 10; ++copy) {
            nlohmann::json moved = group;
            moved["name"] = fmt::format("{}-far-{}", group["name"].get<std::string>(), copy);
            nlohmann::json& scatter = moved["scatter"];
            scatter.erase("avoid");
            scatter["seed"] = scatter["seed"].get<int>() + 100 * copy;
            const float south = -80.f * static_cast<float>(copy);
            nlohmann::json& area = scatter["area"];
            // Roomier than the town's, so that another seed finds a place for each.
            if (area.contains("size")) {
                for (nlohmann::json& side : area["size"]) side = side.get<float>() * 1.5f;
            }
            if (area.contains("radius")) area["radius"] = area["radius"].get<float>() * 1.5f;
            if (area.contains("at")) area["at"][1] = area["at"][1].get<float>() + south;
            if (area.contains("path")) {
                for (nlohmann::json& point : area["path"]) point[1] = point[1].get<float>() + south;
            }
            far.push_back(std::move(moved));
        }
    }
    for (nlohmann::json& group : far) hurdles["children"].push_back(std::move(group));
    return hurdles.dump();
}

/// Counts the time spent writing files and syncing them apart.
class TimedFiles final : public DiskFileSystem {
public:
    void Sync(const Path& path) override {
        const auto start = Clock::now();
        DiskFileSystem::Sync(path);
        SyncMs += Milliseconds(Clock::now() - start).count();
    }
    double SyncMs = 0;
};

/// Mixes an offline device's sound on a thread of its own, as the speakers' device does: a frame's worth for each
/// frame drawn, so that the sound keeps to the game's clock however long a frame takes.
class Mixer {
public:
    explicit Mixer(std::shared_ptr<AudioDevice> device)
        : _device(std::move(device)), _thread([this](std::stop_token stop) { Run(stop); }) {}

    void Frame() {
        {
            const std::scoped_lock lock(_lock);
            ++_pending;
        }
        _wake.notify_one();
    }

private:
    void Run(std::stop_token stop) {
        std::unique_lock lock(_lock);
        while (_wake.wait(lock, stop, [&] { return _pending > 0; })) {
            --_pending;
            lock.unlock();
            _device->Render(static_cast<float>(Game::FrameSeconds));
            lock.lock();
        }
    }

    std::shared_ptr<AudioDevice> _device;
    std::mutex _lock;
    std::condition_variable_any _wake;
    int _pending = 0;
    std::jthread _thread;
};

/// The game in a window of 540x960 that it draws into, frame by frame, in the order of the desktop's loop: a frame is
/// shown, once its last pixel is done, just before the next is drawn, so the device finishes it during the next step.
class Player {
public:
    /// With a folder given, the game starts on a copy of the data in it. With `speakers`, it plays its sound into an
    /// audio device that renders it offline, a frame's worth at each frame drawn, so that the device's memory counts as
    /// it does for a player with speakers.
    explicit Player(GameOptions options = {}, std::filesystem::path savedIn = {}, bool speakers = false)
        : _game(WithFiles(std::move(options), std::move(savedIn), speakers ? &_speakers : nullptr)) {
        if (_speakers) _mixer.emplace(std::move(_speakers));
        Show();
    }

    Game& Play() { return _game; }

    /// Hands the game the window: a restarted game has a new application.
    void Show() {
        _surface = std::make_shared<OffscreenSurface>();
        _game.App().Provide<Surface>(_surface);
        // So that each frame's step is timed apart from the driver's work between the steps.
        _game.App().MeasureWork(true);
        const Screen& screen = _game.App().Instance<Screen>();
        _surface->Resize({screen.Width(), screen.Height()});
    }

    /// Shows the last frame and draws what the last step left. Call once a frame, after the step. A frame's time is
    /// from the last frame shown to this one.
    void Draw() {
        if (_mixer) _mixer->Frame();
        const auto logicEnd = Clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        FrameRecord record;
        if (_drawnAt) {
            record.Logic = Milliseconds(logicEnd - *_drawnAt).count();
            Logic.push_back(record.Logic);
        }
        record.Step = 1e3 * _game.App().Work().Logic;
        record.LogicCpu = cpuStart - _cpuAtDrawn;
        FrameRenderer& renderer = _game.App().Instance<FrameRenderer>();
        renderer.Draw([&] {
            const auto waitStart = Clock::now();
            if (!ShowLast()) return;
            record.Wait = Milliseconds(*LastShownAt - waitStart).count();
            Waits.push_back(record.Wait);
            if (_shownAt) {
                record.Frame = Milliseconds(*LastShownAt - *_shownAt).count();
                Frames.push_back(record.Frame);
            }
            _shownAt = LastShownAt;
        });
        _unshown = true;
        _drawnAt = Clock::now();
        const FrameStatistics& statistics = renderer.Statistics();
        Draws.push_back(statistics.DrawCalls);
        MostDraws = std::max(MostDraws, statistics.DrawCalls);
        MostTriangles = std::max(MostTriangles, statistics.Triangles);
        record.Drawing = Milliseconds(*_drawnAt - logicEnd).count() - record.Wait;
        _cpuAtDrawn = ThreadCpuMilliseconds();
        record.DrawingCpu = _cpuAtDrawn - cpuStart;
        record.Draws = statistics.DrawCalls;
        record.Triangles = statistics.Triangles;
        record.ShadowRegions = statistics.ShadowRegionsRedrawn;
        Records.push_back(record);
    }

    /// Each frame as it went, for finding what made the slowest ones slow: written to the file that BOREA_FRAMES
    /// names, if it names one, a line a frame. A frame's time ends when it is shown, as the last frame's wait ends,
    /// so it holds this step, that wait and the drawing of the frame before.
    void KeepRecords(const std::string& name) const {
        const char* path = std::getenv("BOREA_FRAMES");
        if (!path || !*path) return;
        std::ofstream file(fmt::format("{}-{}.csv", path, name));
        file << "frame_ms,logic_ms,step_ms,logic_cpu_ms,wait_ms,"
                "drawing_ms,drawing_cpu_ms,draws,triangles,shadow_regions\n";
        for (const FrameRecord& each : Records) {
            file << fmt::format("{:.3f},{:.3f},{:.3f},{:.3f},{:.3f},{:.3f},{:.3f},{},{},{}\n", each.Frame, each.Logic,
                                each.Step, each.LogicCpu, each.Wait, each.Drawing, each.DrawingCpu, each.Draws,
                                each.Triangles, each.ShadowRegions);
        }
    }

    /// Keeps the last frame drawn in the folder that BOREA_SHOTS names, if it names one.
    void Shot(const std::string& name) {
        if (!ShotFolder()) return;
        ShowLast();
        KeepShot(_surface->Capture(), name);
    }

    /// Waits until the last frame drawn is done, as showing it does. False when every frame drawn was shown.
    bool ShowLast() {
        if (!std::exchange(_unshown, false)) return false;
        _game.App().Instance<FrameRenderer>().WaitUntilDrawn();
        LastShownAt = Clock::now();
        return true;
    }

    /// Forgets the frames so far; the next is timed from now.
    void StartTiming() {
        Frames.clear();
        Logic.clear();
        Waits.clear();
        Draws.clear();
        Records.clear();
        MostDraws = MostTriangles = 0;
        Resume();
    }

    /// The steps that the driver takes without a frame drawn, at the end of a walk, are not counted in the next one.
    void Resume() {
        ShowLast();
        _shownAt = _drawnAt = Clock::now();
    }

    /// Frames drawn until the condition holds, or the limit in seconds of play.
    void DrawUntil(const std::function<bool()>& condition, double limit) {
        _game.WaitUntil(
            [&] {
                Draw();
                return condition();
            },
            limit);
    }

    static std::shared_ptr<TimedFiles> Files() {
        static const auto files = std::make_shared<TimedFiles>();
        return files;
    }

    struct FrameRecord {
        double Frame = 0, Logic = 0, Step = 0, LogicCpu = 0, Wait = 0, Drawing = 0, DrawingCpu = 0;
        int Draws = 0, Triangles = 0, ShadowRegions = 0;
    };

    std::vector<double> Frames, Logic;
    std::vector<FrameRecord> Records;
    /// How long the thread waited for each frame's last pixels before it could draw the next.
    std::vector<double> Waits;
    /// The draw calls of each frame.
    std::vector<double> Draws;
    int MostDraws = 0, MostTriangles = 0;
    /// When the last frame drawn was done, once it is.
    std::optional<Clock::time_point> LastShownAt;

private:
    static GameOptions WithFiles(GameOptions options, std::filesystem::path savedIn,
                                 std::shared_ptr<AudioDevice>* speakers) {
        // The driver's files, replaced by the same ones that also time their syncs.
        options.BeforeStart = [savedIn, speakers](Application& app) {
            if (speakers) app.Provide(*speakers = AudioDevice::OpenOffline());
            const PlatformFacts facts = app.Instance<PlatformFacts>();
            if (!savedIn.empty()) {
                std::filesystem::copy(
                    savedIn, facts.DataFolder,
                    std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
            }
            Session::Begin(facts, Files(), SavedGame::CheckPreferences);
        };
        return options;
    }

    /// Only until the mixer takes it.
    std::shared_ptr<AudioDevice> _speakers;
    Game _game;
    /// Stops before the game goes.
    std::optional<Mixer> _mixer;
    std::shared_ptr<OffscreenSurface> _surface;
    std::optional<Clock::time_point> _drawnAt, _shownAt;
    bool _unshown = false;
    double _cpuAtDrawn = 0;
};

void ReportFrames(benchmark::State& state, const Player& player) {
    Report(state, "frame", SpreadOf(player.Frames));
    Report(state, "logic", SpreadOf(player.Logic));
    state.counters["wait_mean_ms"] = SpreadOf(player.Waits).Mean;
    state.counters["draws"] = player.MostDraws;
    state.counters["triangles"] = player.MostTriangles;
    state.counters["frames"] = static_cast<double>(player.Frames.size());
}

/// Starts the game with Home built, and walks to its busiest spot.
void BuildHome(Player& player) {
    player.Play().RestartWith(BuildEverything);
    player.Show();
    player.Play().WalkTo(BusiestSpot, {.Within = 1});
}

/// The standing hurdles nearest the spot, the nearest first.
std::vector<Ref<HurdlePlaceholder>> HurdlesNear(Game& game, Vector3 spot, float within) {
    std::vector<Ref<HurdlePlaceholder>> near;
    for (const Ref<HurdlePlaceholder>& hurdle : Scenes::FindComponents<HurdlePlaceholder>()) {
        if (!hurdle->Owner().ActiveInHierarchy()) continue;
        const auto record = game.State()->FindHurdle(hurdle->Id());
        if (record && record->Complete()) continue;
        if (Distance(hurdle->Owner().Position().XZ(), spot.XZ()) <= within) near.push_back(hurdle);
    }
    std::ranges::sort(near, {}, [&](const Ref<HurdlePlaceholder>& hurdle) {
        return Distance(hurdle->Owner().Position().XZ(), spot.XZ());
    });
    return near;
}

/// Whether the player has drawn that many frames, drawing one more if not: what a walk waits for.
std::function<bool()> UntilDrawn(Player& player, int frames) {
    return [&player, frames] {
        player.Draw();
        return static_cast<int>(player.Frames.size()) >= frames;
    };
}

/// Walks round the busiest spot for that many frames, and cuts down what stands near it on the way.
void WalkAndChop(Player& player, int frames) {
    Game& game = player.Play();
    const auto enough = [&] { return static_cast<int>(player.Frames.size()) >= frames; };
    const auto drawn = UntilDrawn(player, frames);
    const std::array<Vector3, 2> rounds{BusiestSpot + Vector3{-6, 0, 0}, BusiestSpot + Vector3{6, 0, 2}};
    std::vector<std::string> tried;
    for (int round = 0; !enough(); ++round) {
        const auto near = HurdlesNear(game, BusiestSpot, 14);
        const auto untried =
            FirstOrDefault(near, [&](const Ref<HurdlePlaceholder>& each) { return !Contains(tried, each->Id()); });
        try {
            if (!untried) {
                game.WalkTo(rounds[round % rounds.size()], {.Within = 1, .Until = drawn, .Limit = 20});
                player.Resume();
                continue;
            }
            const std::string id = untried->Id();
            tried.push_back(id);
            const auto broken = [&] {
                const auto record = game.State()->FindHurdle(id);
                return record && record->Complete();
            };
            game.WalkTo(untried->Owner().Position(),
                        {.Within = 1, .Until = [&] { return drawn() || broken(); }, .Limit = 20});
            player.Resume();
            player.DrawUntil([&] { return enough() || broken(); }, 8);
        } catch (const std::exception&) {
            // Held up, or too hard for the tools: on to the next.
            player.Resume();
        }
    }
}

/// A frame while walking and chopping at Home's busiest spot, Home fully built: the frame, and the game's logic in it.
void GameHome(benchmark::State& state) {
    const bool crowded = state.range() > 1;
    GameOptions options;
    if (crowded) options.Assets["templates/Worlds-Stripped/Home/Hurdles.json"] = HurdlesTimes10();
    Player player(options);
    BuildHome(player);
    // The walk there was not drawn: the first frames build what is drawn and aim the shadows, which a player has long
    // since had done at that point.
    int drawn = 0;
    player.DrawUntil([&] { return ++drawn >= 60; }, 2);
    state.counters["hurdles"] = static_cast<double>(Scenes::FindComponents<HurdlePlaceholder>().size());
    for (auto _ : state) {
        player.StartTiming();
        const double cpuStart = ThreadCpuMilliseconds();
        WalkAndChop(player, 1200);
        state.counters["main_cpu_ms"] =
            (ThreadCpuMilliseconds() - cpuStart) / static_cast<double>(player.Frames.size());
    }
    ReportFrames(state, player);
    player.KeepRecords(fmt::format("home-{}", state.range()));
    state.counters["anon_mb"] = AnonymousMegabytes();
}
BENCHMARK(GameHome)->Arg(1)->Arg(10)->Iterations(1)->Unit(benchmark::kSecond)->MeasureProcessCPUTime()->UseRealTime();

/// The save at the quest line's end: the one that the whole line's play test kept, or else one played for here (some
/// minutes), kept in the same place.
std::filesystem::path EndOfLineSave() {
    const std::filesystem::path kept = BOREA_END_OF_LINE_SAVE;
    if (!std::filesystem::exists(kept)) {
        std::cerr << "Playing the quest line to its end for its save, kept in " << kept.string() << "\n";
        WholeGame whole;
        whole.Play();
        if (!whole._bot.HasEnded()) throw Error("the quest line was not played to its end");
        whole.KeepSave(kept);
    }
    return kept;
}

/// Moves to the city and waits until its loading screen has gone.
void ChangeCity(Player& player, LocalityType to) {
    Game& game = player.Play();
    const Task<> change = Scenes::FindComponents<CoreBehaviour>().at(0)->OnChangeCity(to);
    game.WaitUntil([&] { return change.IsCompleted() && !LoadingRendererBehaviour::Instance()->IsShown(); });
}

/// The town's busiest way at the line's end, walked round and round: from the bonfire past the market, the kitchen's
/// counter and the houses to the workshops, and back.
constexpr std::array<Vector3, 6> BusiestRoute{Vector3{0, 0, 3},  Vector3{10, 0, 4},   Vector3{12, 0, 12},
                                              Vector3{0, 0, 14}, Vector3{-10, 0, 12}, Vector3{-8, 0, 3}};

/// Walks from point to point of the round, again and again, until that many frames are drawn, each walk taking at
/// most `limit` seconds. A walk that is held up goes on to the next point. `afterLeg` is told of each leg walked.
void WalkRound(Player& player, std::span<const Vector3> round, int frames, double limit,
               const std::function<void(size_t)>& afterLeg = {}) {
    Game& game = player.Play();
    const auto enough = UntilDrawn(player, frames);
    for (size_t leg = 0; static_cast<int>(player.Frames.size()) < frames; ++leg) {
        try {
            game.WalkTo(round[leg % round.size()], {.Within = 1, .Until = enough, .Limit = limit});
        } catch (const std::exception&) {
            // Held up by someone in the way, or no way there: on to the next point.
        }
        if (afterLeg) afterLeg(leg);
        player.Resume();
    }
}

/// Walks the route for that many frames, from where the player stands; with `shots`, keeps a picture at the end of
/// each leg of the first round.
void WalkRoute(Player& player, int frames, bool shots = false) {
    WalkRound(player, BusiestRoute, frames, 30, [&](size_t leg) {
        if (shots && leg < BusiestRoute.size()) player.Shot(fmt::format("end-of-line-{}", leg + 1));
    });
}

/// Walks round a square about where the player stands for that many frames, as a player looking round a place does.
void WalkAbout(Player& player, int frames) {
    const Vector3 middle = player.Play().Player()->Position();
    const std::array<Vector3, 4> corners{middle + Vector3{7, 0, 0}, middle + Vector3{0, 0, 7},
                                         middle + Vector3{-7, 0, 0}, middle + Vector3{0, 0, -7}};
    WalkRound(player, corners, frames, 20);
}

/// Back in the finished town from the line's last save, with the notice that the line has ended closed, as a player
/// there has it.
void BackAtEndOfLine(Player& player) {
    Game& game = player.Play();
    if (game.State()->Locality != LocalityType::Home) ChangeCity(player, LocalityType::Home);
    // The notice that the line has ended, shown once at the start, closed as a player would.
    player.DrawUntil([&] { return game.CanTap("ComingSoonOverlay/Close"); }, 5);
    game.Tap("ComingSoonOverlay/Close");
}

/// The frame's spread, the share of frames over 20 ms, the draw calls' median and 90th percentile, and the anonymous
/// memory.
void ReportBusyFrames(benchmark::State& state, const Player& player) {
    ReportFrames(state, player);
    const auto over = std::ranges::count_if(player.Frames, [](double ms) { return ms > 20; });
    state.counters["over_20ms_pct"] = 100.0 * static_cast<double>(over) / static_cast<double>(player.Frames.size());
    const Spread draws = SpreadOf(player.Draws);
    state.counters["draws_median"] = draws.Median;
    state.counters["draws_p90"] = draws.P90;
    state.counters["anon_mb"] = AnonymousMegabytes();
}

/// Times 1,200 frames of the walk, as above, with the CPU of all the process's threads a frame (`cpu_ms`). With
/// `BOREA_FRAMES`, each frame is written down under that name.
void TimeWalk(benchmark::State& state, Player& player, const std::string& name, const std::function<void(int)>& walk) {
    for (auto _ : state) {
        player.StartTiming();
        const double cpuStart = ProcessCpuMilliseconds();
        const double mainStart = ThreadCpuMilliseconds();
        const int movesStart = KeepClear::MoveCount(), layoutsStart = LayoutQueue::Current().RebuildCount();
        walk(1200);
        const auto frames = static_cast<double>(player.Frames.size());
        state.counters["cpu_ms"] = (ProcessCpuMilliseconds() - cpuStart) / frames;
        state.counters["main_cpu_ms"] = (ThreadCpuMilliseconds() - mainStart) / frames;
        state.counters["views_moved"] = (KeepClear::MoveCount() - movesStart) / frames;
        state.counters["layouts"] = (LayoutQueue::Current().RebuildCount() - layoutsStart) / frames;
    }
    ReportBusyFrames(state, player);
    player.KeepRecords(name);
}

/// Replays the third level of the locality, the last of its line. The line's end leaves no wood to pay for it, so the
/// player buys the passing sled's with gems first, as the game offers.
void PlayExpedition(Player& player, LocalityType locality) {
    Game& game = player.Play();
    game.Resolve<IUiService>()
        .OpenOverlayAsync<ExpeditionOverlay>({locality, Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore()})
        .Forget();
    game.Wait(0.5);
    game.Tap("ExpeditionOverlay/Level3/Replay");
    game.Wait(1);
    if (game.CanTap("FreeCollectableOverlay/Pay")) {
        game.Tap("FreeCollectableOverlay/Pay");
        game.Wait(2);
        game.Tap("ExpeditionOverlay/Level3/Replay");
    }
    game.WaitUntil([&] { return game.IsPlaying(WorldType::Temporary); }, 20);
    game.Wait(1);
}

/// A frame at the quest line's end, as a player there has it: back in the finished town from the line's last save,
/// walking its busiest way with the HUD and its offers on the screen.
void GameEndOfLine(benchmark::State& state) {
    Player player({.QuestLine = true}, EndOfLineSave(), true);
    BackAtEndOfLine(player);
    player.Play().WalkTo(BusiestRoute[0], {.Within = 1});
    // A first round, so that every sound and picture on the way has been read once, as it has for a player who has
    // played the whole line.
    WalkRoute(player, 300, true);
    TimeWalk(state, player, "end-of-line", [&](int frames) { WalkRoute(player, frames); });
}
BENCHMARK(GameEndOfLine)->Iterations(1)->Unit(benchmark::kSecond)->MeasureProcessCPUTime()->UseRealTime();

/// The other places where a player at the line's end spends time, with the same counters: the shop's screen open over
/// the town, standing (0); Varada (1) and an expedition, the forest steams (2), walking about where the player arrives.
void GameEndOfLineElsewhere(benchmark::State& state) {
    Player player({.QuestLine = true}, EndOfLineSave(), true);
    Game& game = player.Play();
    BackAtEndOfLine(player);
    const auto stand = [&](int frames) { game.WaitUntil(UntilDrawn(player, frames), 60); };
    const auto walk = [&](int frames) { WalkAbout(player, frames); };
    switch (state.range()) {
        case 0:
            game.Tap("HomeHud/Shop");
            player.DrawUntil([&] { return game.IsVisible("ShopOverlay/Cells"); }, 5);
            stand(300);
            player.Shot("shop-over-the-town");
            TimeWalk(state, player, "shop", stand);
            return;
        case 1:
            ChangeCity(player, LocalityType::Varada);
            walk(300);
            player.Shot("end-of-line-varada");
            TimeWalk(state, player, "varada", walk);
            return;
        default:
            PlayExpedition(player, LocalityType::ForestSteams);
            walk(300);
            player.Shot("end-of-line-expedition");
            TimeWalk(state, player, "expedition", walk);
    }
}
BENCHMARK(GameEndOfLineElsewhere)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

/// From the first call of the game to its first drawn frame and to the end of its loading screen, for a player who
/// comes back to Home fully built. "paced" counts each frame at least as a display's sixtieth of a second, as a
/// window does.
void GameStart(benchmark::State& state) {
    const Base::TemporaryFolder saved;
    {
        Player first;
        BuildHome(first);
        first.Play().Quit();
        std::filesystem::copy(first.Play().DataFolder(), saved.Path(), std::filesystem::copy_options::recursive);
    }
    std::vector<double> firstFrame, playable, pacedPlayable;
    for (auto _ : state) {
        const auto start = Clock::now();
        Player player({.WaitsForLoading = false}, saved.Path());
        double paced = 0;
        std::optional<double> first;
        const auto isLoading = [] { return LoadingRendererBehaviour::Instance()->IsShown(); };
        for (int frame = 0; frame < 60 * 30; ++frame) {
            const auto frameStart = Clock::now();
            player.Play().Step();
            player.Draw();
            paced += std::max(Milliseconds(Clock::now() - frameStart).count(), DisplayFrameMs);
            if (!first && player.LastShownAt) first = Milliseconds(*player.LastShownAt - start).count();
            if (!isLoading()) break;
        }
        // The first frame without the loading screen, shown.
        player.ShowLast();
        if (!first) first = Milliseconds(*player.LastShownAt - start).count();
        firstFrame.push_back(*first);
        playable.push_back(Milliseconds(*player.LastShownAt - start).count());
        pacedPlayable.push_back(paced + *first - DisplayFrameMs);
    }
    state.counters["first_frame_ms"] = SpreadOf(firstFrame).Median;
    state.counters["playable_ms"] = SpreadOf(playable).Median;
    state.counters["paced_playable_ms"] = SpreadOf(pacedPlayable).Median;
}
BENCHMARK(GameStart)->Iterations(5)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Twenty moves between Home and Varada: each from the word to go to the end of the loading screen, and the anonymous
/// memory after each, which should stay flat.
void GameChangeLocality(benchmark::State& state) {
    Player player;
    BuildHome(player);
    Game& game = player.Play();
    std::vector<double> moves, paced;
    std::vector<double> memory{AnonymousMegabytes()};
    for (auto _ : state) {
        for (int move = 0; move < 20; ++move) {
            const LocalityType to =
                game.State()->Locality == LocalityType::Home ? LocalityType::Varada : LocalityType::Home;
            const Task<> change = Scenes::FindComponents<CoreBehaviour>().at(0)->OnChangeCity(to);
            const auto start = Clock::now();
            double pacedMs = 0;
            for (int frame = 0; frame < 60 * 30; ++frame) {
                const auto frameStart = Clock::now();
                game.Step();
                player.Draw();
                pacedMs += std::max(Milliseconds(Clock::now() - frameStart).count(), DisplayFrameMs);
                if (change.IsCompleted() && !LoadingRendererBehaviour::Instance()->IsShown()) break;
            }
            player.ShowLast();
            moves.push_back(Milliseconds(*player.LastShownAt - start).count());
            paced.push_back(pacedMs);
            memory.push_back(AnonymousMegabytes());
        }
    }
    Report(state, "move", SpreadOf(moves));
    state.counters["paced_move_median_ms"] = SpreadOf(paced).Median;
    state.counters["anon_first_mb"] = memory.at(1);
    state.counters["anon_tenth_mb"] = memory.at(10);
    state.counters["anon_last_mb"] = memory.back();
    state.counters["anon_most_mb"] = SpreadOf(memory).Slowest;
}
BENCHMARK(GameChangeLocality)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

/// Writing the save of fully built Home, up to the sync that makes it last, which the disk decides.
void GameSave(benchmark::State& state) {
    Player player;
    BuildHome(player);
    auto& storage = player.Play().Resolve<IBufferedStorageService>();
    std::vector<double> writes, syncs;
    for (auto _ : state) {
        // A wood more each time, so that there is a change to write.
        player.Play().Store().Dispatch(InventoryUpdated{InventoryType::Character,
                                                        UpdateType::Add,
                                                        ResourceSourceType::Npc,
                                                        {Collectable::Of(CollectableType::Wood, 1)}});
        player.Play().Step();
        const double syncedBefore = Player::Files()->SyncMs;
        const auto start = Clock::now();
        if (!storage.Persist()) state.SkipWithError("the save was not written");
        const double synced = Player::Files()->SyncMs - syncedBefore;
        writes.push_back(Milliseconds(Clock::now() - start).count() - synced);
        syncs.push_back(synced);
    }
    Report(state, "write", SpreadOf(writes));
    state.counters["sync_median_ms"] = SpreadOf(syncs).Median;
}
BENCHMARK(GameSave)->Iterations(30)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

}  // namespace Borea
