#include <httplib.h>

#include <nlohmann/json.hpp>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "base/Json.h"
#include "base/Sequences.h"
#include "engine/platform/Files.h"
#include "engine/platform/web/CurlTransport.h"
#include "engine/platform/web/WorkerPool.h"
#include "engine/scene/Scene.h"
#include "engine/scene/bundles/BundleFormat.h"
#include "engine/scene/bundles/Caching.h"
#include "expeditions/levels/ExpeditionOverlay.h"
#include "framework/overlays/IUiService.h"
#include "model/user/IUserService.h"
#include "model/world/World.h"
#include "scene/core/CoreBehaviour.h"
#include "support/FailingDisk.h"
#include "support/Game.h"
#include "support/Shots.h"
#include "support/TemporaryFolder.h"
#include "support/Tuning.h"
#include "world/IExpeditionsService.h"

namespace Borea {
namespace {

using enum CollectableType;
using testing::AnyOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// The cooked localities, served from a server on this machine, which can be told to fail.
class Bundles : public testing::Test {
protected:
    Bundles() {
        setenv("no_proxy", "127.0.0.1", true);
        const std::filesystem::path folder = Engine::Files::AssetFolder() / "worlds";
        server.Get("/settings", [this](const httplib::Request&, httplib::Response& response) {
            response.set_content(settings, "application/json");
        });
        server.Get("/(.+)", [this, folder](const httplib::Request& request, httplib::Response& response) {
            const std::filesystem::path file = folder / request.matches[1].str();
            if (fails) {
                response.status = 503;
            } else if (file.filename() == "robbers-camp.android-bundle" && spoilt) {
                response.set_content(Engine::BundleFormat::Write(*spoilt), "application/octet-stream");
            } else if (std::filesystem::is_regular_file(file)) {
                response.set_content(Engine::Files::Read(file), "application/octet-stream");
            } else {
                response.status = 404;
            }
        });
        const int port = server.bind_to_any_port("127.0.0.1");
        listener = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();

        const std::string address = fmt::format("http://127.0.0.1:{0}/", port);
        Json configuration =
            ParseJson(Engine::Files::Read(Engine::Files::AssetFolder() / "settings/params-fallback.json"));
        configuration["progress"]["quests"] = Json::array();
        configuration["params"]["default"]["BundlesUrl"] = address;
        configuration["params"]["default"]["BundlesUrlAppendVersion"] = false;
        settings = configuration.dump();

        GameOptions options{.Launch = {address + "settings"}};
        options.BeforeStart = [](Engine::Application& app) {
            app.Provide<Engine::IWebTransport>(std::make_shared<Engine::CurlTransport>());
            app.Provide(std::make_shared<Engine::WorkerPool>(2));
        };
        game.emplace(options);
        game->RestartWith([](World::Builder& world) {
            Character::Builder character{*world.Character};
            character.Collectables = {Collectable::Of(Wood, 40), Collectable::Of(Rope, 2)};
            world.Character = character.Build();
        });
        auto& expeditions = game->Resolve<IExpeditionsService>();
        // Each write of the user's progress waits for the one before, or it would undo it.
        const auto finish = [&](Task<> write) {
            while (!write.IsCompleted()) game->Step();
        };
        for (const LocalityType locality : {LocalityType::RobbersCamp, LocalityType::RobbersCave}) {
            finish(expeditions.UnlockAsync(locality));
            finish(expeditions.LevelUnlockAsync(locality, 1));
        }
        game->Step();
    }

    ~Bundles() override {
        game.reset();
        server.stop();
    }

    bool IsPlaying(WorldType type) const {
        try {
            return game->State()->Type == type;
        } catch (const std::exception&) {
            return false;
        }
    }

    /// Starts the first level and gives every notice and figure that the loading screen showed on the way.
    std::vector<std::string> Start(LocalityType locality, const std::function<bool()>& until) {
        game->Resolve<IUiService>()
            .OpenOverlayAsync<ExpeditionOverlay>(
                {locality, Scenes::FindComponents<CoreBehaviour>().at(0)->PlayedStore()})
            .Forget();
        game->Wait(0.5);
        game->Tap("ExpeditionOverlay/Level1/Play");
        std::vector<std::string> shown;
        // A minute of play, and at least twenty seconds for the download and the unpack on their threads.
        const auto began = std::chrono::steady_clock::now();
        const auto waited = [&] { return std::chrono::steady_clock::now() - began >= std::chrono::seconds(20); };
        for (int frame = 0; (frame < 60 * 60 || !waited()) && !until(); ++frame) {
            if (frame >= 60 * 60) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            game->Step();
            for (const char* text : {"Notice", "Bar/Label"}) {
                if (!game->IsVisible(text)) continue;
                const std::string now = game->TextOf(text);
                if (shown.empty() || shown.back() != now) shown.push_back(now);
                if (now.ends_with("...") && now != "Loading...") KeepShot(now.substr(0, now.size() - 3));
            }
        }
        return shown;
    }

    /// Keeps the picture when a shot folder is set, for looking at.
    void KeepShot(const std::string& name) { Borea::KeepShot(*game, "bundles-" + name); }

    void Relaunch() {
        game->Kill();
        game->Start();
        EXPECT_TRUE(IsPlaying(WorldType::Default)) << "a killed expedition starts again at home";
    }

    httplib::Server server;
    std::jthread listener;
    std::atomic<bool> fails = false;
    /// Served in place of the camp's bundle: whole, but of no use.
    std::optional<Engine::BundleContents> spoilt;
    std::string settings;
    std::optional<Game> game;
};

TEST_F(Bundles, DownloadOnceThenUnpackAndAFailedDownloadKeepsTheSave) {
    const auto playing = [&] { return IsPlaying(WorldType::Temporary); };
    const std::vector<std::string> first = Start(LocalityType::RobbersCamp, playing);
    ASSERT_TRUE(playing());
    EXPECT_THAT(first, Contains(HasSubstr("Downloading")));
    EXPECT_THAT(first, Contains(HasSubstr(" MB (")));
    EXPECT_THAT(first, Not(Contains(HasSubstr("Unpacking"))));

    Relaunch();
    const std::vector<std::string> again = Start(LocalityType::RobbersCamp, playing);
    ASSERT_TRUE(playing());
    EXPECT_THAT(again, Contains(HasSubstr("Unpacking")));
    EXPECT_THAT(again, Not(Contains(HasSubstr("Downloading"))));
    EXPECT_THAT(again, Not(Contains(HasSubstr("MB"))));

    Relaunch();
    fails = true;
    const int wood = game->Held(Wood);
    const auto alerted = [&] { return game->IsVisible("SystemAlertOverlay/Message"); };
    game->ExpectError("HTTP 503 for http://127.0.0.1");
    Start(LocalityType::RobbersCave, alerted);
    ASSERT_TRUE(alerted()) << "a download that fails ends in the alert";
    KeepShot("alert");

    Relaunch();
    EXPECT_EQ(game->Held(Wood), wood - 10) << "the home world is saved as it was when the level was paid for";
}

TEST_F(Bundles, AWholeBundleThatDoesNotLoadIsNotKeptAndTheNextStartDownloadsItAgain) {
    const auto alerted = [&] { return game->IsVisible("SystemAlertOverlay/Message"); };
    const std::vector<std::pair<std::string, std::string>> spoilings{
        {"", "is missing"}, {"{\"MeshRenderer\": ", "RobbersCamp"}, {"{}", "WorldBehaviour"}};
    for (const auto& [text, error] : spoilings) {
        spoilt = Engine::BundleContents{.Name = "robbers-camp"};
        if (!text.empty()) spoilt->Assets["templates/RobbersCamp.json"] = text;
        game->ExpectError(error);
        Start(LocalityType::RobbersCamp, alerted);
        ASSERT_TRUE(alerted()) << text;
        if (text.empty()) KeepShot("not-loading");
        EXPECT_THAT(Engine::Caching::Current().GetCachedVersions("robbers-camp"), testing::IsEmpty()) << text;
        EXPECT_THAT(game->Warnings(), Contains(HasSubstr("robbers-camp does not load"))) << text;
        Relaunch();
    }

    spoilt.reset();
    const auto playing = [&] { return IsPlaying(WorldType::Temporary); };
    EXPECT_THAT(Start(LocalityType::RobbersCamp, playing), Contains(HasSubstr("Downloading")));
    EXPECT_TRUE(playing()) << "the server's good bundle replaces the one that did not load";
}

// Every name that the game writes in its data folder, besides the saved files themselves, holds in turn a link to a
// file of the player's, a pipe and a folder, which fails every write there. The game starts, downloads a locality,
// plays it and quits each time; nothing outside the data folder changes, and nothing waits for a reader.
TEST_F(Bundles, NoWriterOfTheGameGoesThroughALinkOrWaitsForAPipe) {
    namespace fs = std::filesystem;
    const auto playing = [&] { return IsPlaying(WorldType::Temporary); };
    ASSERT_TRUE((Start(LocalityType::RobbersCamp, playing), playing()));
    const std::vector<Hash128> versions = Engine::Caching::Current().GetCachedVersions("robbers-camp");
    ASSERT_EQ(versions.size(), 1u);
    const fs::path bundles = Engine::Caching::Current().CurrentCacheForWriting()->Path();
    const fs::path copy = bundles / "robbers-camp" / versions[0].ToString();
    const fs::path data = game->DataFolder();
    const std::vector<fs::path> names{
        data / "publisher/events.log",    data / "publisher/events.1.log",      data / "prefs.json.tmp",
        data / "prefs.previous.json.tmp", data / "Pluvo/DiskCache/journal.tmp", data / "Pluvo/DiskCache/journal.bkp",
        fs::path(copy) += ".tmp"};

    const TemporaryFolder player;
    const fs::path outside = player / "notes.txt";
    const std::vector<std::pair<std::string, std::function<void(const fs::path&)>>> plants{
        {"a link to a file of the player's", [&](const fs::path& at) { fs::create_symlink(outside, at); }},
        {"a pipe", [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0600), 0); }},
        {"a folder", [](const fs::path& at) { fs::create_directories(at / "inside"); }},
    };
    for (const auto& [what, plant] : plants) {
        SCOPED_TRACE(what);
        game->Kill();
        Engine::Files::Write(outside, "the player's own\n");
        const auto written = fs::file_time_type::clock::now() - std::chrono::hours(24);
        fs::last_write_time(outside, written);
        fs::remove(copy);
        for (const fs::path& name : names) {
            fs::remove_all(name);
            fs::create_directories(name.parent_path());
            plant(name);
        }
        game->Start();
        ASSERT_TRUE((Start(LocalityType::RobbersCamp, playing), playing()));
        // The start has cleared what stood at the save's own names; what comes there while the game runs meets the
        // save made on quitting. A folder there would fail that save, as it should.
        if (what != "a folder") {
            for (const char* name : {"prefs.json.tmp", "prefs.previous.json.tmp"}) plant(data / name);
        }
        game->Quit();
        game->Start();

        EXPECT_EQ(Engine::Files::Read(outside), "the player's own\n");
        EXPECT_EQ(fs::last_write_time(outside), written);
        EXPECT_EQ(std::distance(fs::directory_iterator(player.Path()), fs::directory_iterator()), 1);
    }
}

// The writers of the game besides the save's own (the events log, the bundle cache, the disk cache and its journal)
// and the save's own too, on a disk that fails: of a start that downloads a locality, plays it and quits, the first
// operation of each kind on each file fails in turn, once, as the disk fails it. Every operation in turn would be
// hundreds of runs, most of them appends to the events log and the journal that fail just as their first does. Each
// time the game plays on, or ends with the disk's error from the save at its start or at the quit, and the next start
// plays the save, old or new, downloads the locality again if it must, reads the disk cache and logs again; no
// operation is ever made outside the data folder.
TEST_F(Bundles, EachWriteOfTheGameFailingInTurnLosesNothing) {
    namespace fs = std::filesystem;
    using Base::FailingDisk;
    const auto playing = [&] { return IsPlaying(WorldType::Temporary); };
    const auto playingOrAlerted = [&] { return playing() || game->IsVisible("SystemAlertOverlay/Message"); };
    const fs::path data = game->DataFolder();
    const fs::path bundles = Engine::Caching::Current().CurrentCacheForWriting()->Path();
    const fs::path cache = data / "Pluvo/DiskCache";
    const fs::path log = data / "publisher/events.log";
    const std::string served = Engine::Files::Read(Engine::Files::AssetFolder() / "worlds/robbers-camp.android-bundle");
    const std::string player = game->Resolve<IUserService>().Latest()->Id;
    FailingDisk disk;
    // The start's first save comes in play: one that the disk fails is logged and told, and the game plays on.
    game->AllowError("Input/output error");

    // From home, with wood to pay for the level and for the next run's, and killed there: the next start reads the home
    // world as it was when the level was paid for.
    constexpr int price = 10;
    int saved = 0;
    const auto playAndKill = [&] {
        Give(*game, Wood, 2 * price);
        saved = game->Held(Wood) - price;
        EXPECT_TRUE((Start(LocalityType::RobbersCamp, playing), playing())) << "the locality plays";
        game->Kill();
    };
    // Each run starts from the same files, the locality not yet downloaded and the disk cache empty, and gives the
    // error that it ended with. Only the save, at the start and at the quit, may end it.
    const auto run = [&](std::optional<FailingDisk::Operation> failing) {
        fs::remove_all(bundles);
        fs::remove_all(cache);
        disk.Fail(std::move(failing));
        const auto saving = [&](void (Game::*step)()) {
            try {
                ((*game).*step)();
                return std::string();
            } catch (const Base::IoError& error) {
                game->Kill();
                return std::string(error.what());
            }
        };
        if (std::string ended = saving(&Game::Start); !ended.empty()) return ended;
        EXPECT_TRUE((Start(LocalityType::RobbersCamp, playingOrAlerted), playingOrAlerted()));
        return saving(&Game::Quit);
    };
    const auto isInside = [&](const fs::path& path) {
        const fs::path where = fs::weakly_canonical(path).lexically_relative(fs::canonical(data));
        return !where.empty() && *where.begin() != "..";
    };
    // The next start after a run.
    const auto playsOn = [&] {
        disk.Fail(std::nullopt);
        const std::size_t warnings = game->Warnings().size();
        const std::uintmax_t logged = fs::exists(log) ? fs::file_size(log) : 0;
        game->Start();
        EXPECT_TRUE(IsPlaying(WorldType::Default));
        EXPECT_EQ(game->Resolve<IUserService>().Latest()->Id, player) << "a new game";
        EXPECT_THAT(game->Held(Wood), AnyOf(saved, saved - price));
        for (const auto& entry : fs::recursive_directory_iterator(data)) {
            EXPECT_THAT(entry.path().filename().string(), Not(HasSubstr("unreadable")));
            if (entry.path().parent_path().parent_path() == bundles) {
                EXPECT_EQ(entry.path().extension(), "") << "a leftover of a bundle cut short: " << entry.path();
            }
        }
        playAndKill();
        EXPECT_GT(fs::file_size(log), logged) << "the events log goes on";
        const std::string lines = Engine::Files::Read(log);
        EXPECT_TRUE(lines.empty() || lines.back() == '\n');
        const std::vector<std::string> warned(game->Warnings().begin() + warnings, game->Warnings().end());
        EXPECT_THAT(warned, Not(Contains(HasSubstr("running without"))))
            << "the disk cache and the events log are back";
    };

    playAndKill();
    ASSERT_EQ(run(std::nullopt), "");
    std::vector<FailingDisk::Operation> firsts;
    for (const FailingDisk::Operation& operation : disk.Heard()) {
        EXPECT_TRUE(isInside(operation.Path)) << operation.ToString();
        if (!Contains(firsts, operation)) firsts.push_back(operation);
    }
    EXPECT_GE(firsts.size(), 15u) << "the save's files, the journal's, the events log and the bundle's";
    playsOn();
    for (const FailingDisk::Operation& failing : firsts) {
        SCOPED_TRACE(failing.ToString());
        const std::string ended = run(failing);
        EXPECT_TRUE(disk.HasFailed()) << "the run came by another way";
        if (!ended.empty()) EXPECT_THAT(ended, HasSubstr("Input/output error"));
        for (const auto& operation : disk.Heard()) EXPECT_TRUE(isInside(operation.Path)) << operation.ToString();
        std::error_code missing;
        for (const auto& copy : fs::recursive_directory_iterator(bundles, missing)) {
            if (copy.is_regular_file() && copy.path().extension() != ".tmp") {
                EXPECT_TRUE(Engine::Files::Read(copy.path()) == served) << "kept, and not whole: " << copy.path();
            }
        }
        playsOn();
        if (testing::Test::HasFailure()) break;
    }
    RecordProperty("runs", static_cast<int>(firsts.size()) + 1);
}

}  // namespace
}  // namespace Borea
