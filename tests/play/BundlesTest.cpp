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
#include "model/world/World.h"
#include "scene/core/CoreBehaviour.h"
#include "support/Game.h"
#include "support/Shots.h"
#include "support/TemporaryFolder.h"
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
        for (int frame = 0; frame < 60 * 60 && !until(); ++frame) {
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

}  // namespace
}  // namespace Borea
