// A save that is damaged, foreign or out of reach is never played as a new game over the player's progress.
#include <gmock/gmock.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "framework/save/SavedGame.h"
#include "framework/settings/ISettingsService.h"
#include "framework/storage/LocalStorageService.h"
#include "model/user/IUserService.h"
#include "support/Game.h"
#include "support/Shots.h"
#include "support/TemporaryFolder.h"
#include "support/Tuning.h"

namespace Borea {
namespace {

namespace fs = std::filesystem;
using enum CollectableType;
using testing::HasSubstr, testing::Not;

/// A change to the saved blob, as JSON.
using Damage = std::function<void(Json& blob)>;

Json& FirstWorld(Json& blob) {
    return blob["worlds_impl"]["worlds"][0];
}

/// Where the character stands.
Json& Place(Json& blob) {
    return FirstWorld(blob)["character"]["position"];
}

Json& Gems(Json& blob) {
    return FirstWorld(blob)["collectables"][1];
}

/// A game whose two files both hold some wood, as after a few starts.
class DamagedSaves : public testing::Test {
protected:
    DamagedSaves() {
        Give(game, Wood, 7);
        game.Restart();
        game.Restart();
        player = PlayerId();
    }

    std::string PlayerId() const { return game.Resolve<IUserService>().Latest()->Id; }
    fs::path File(const std::string& name) const { return game.DataFolder() / name; }
    std::string Read(const std::string& name) const { return Files::Read(File(name)); }

    /// Changes one value inside the blob of a file, leaving the file's outer JSON whole, and gives the file's text.
    std::string Spoil(const std::string& name, const Damage& damage) const {
        Json file = ParseJson(Read(name));
        Json blob = ParseJson(file[LocalStorageService::ContentKey].get<std::string>());
        damage(blob);
        file[LocalStorageService::ContentKey] = blob.dump();
        const std::string text = file.dump();
        Files::Write(File(name), text);
        return text;
    }

    /// The blob of a file, read as plain JSON.
    Json BlobIn(const std::string& name) const {
        return ParseJson(ParseJson(Read(name))[LocalStorageService::ContentKey].get<std::string>());
    }
    /// The player of the game in a file, and the coins of its first world, read as plain JSON.
    std::pair<std::string, int> GameIn(const std::string& name) const {
        const Json blob = BlobIn(name);
        int coins = 0;
        for (const Json& collectable : blob["worlds_impl"]["worlds"][0]["collectables"]) {
            if (collectable["type"] == "soft") coins = collectable.value("amount", 0);
        }
        return {blob["tarnis.user.local"]["id"].get<std::string>(), coins};
    }

    Game game{Tuned()};
    std::string player;
};

// Each row says which file the game plays: the two files hold different coins, read from them as plain JSON.
TEST_F(DamagedSaves, OneBadValueInsideTheNewestLoadsThePreviousAndKeepsBothFiles) {
    enum class Played { Newest, Previous };
    using enum Played;
    const std::vector<std::tuple<std::string, Damage, Played>> damages{
        {"an amount in words", [](Json& blob) { Gems(blob)["amount"] = "1M64"; }, Previous},
        {"an amount beyond 32 bits", [](Json& blob) { Gems(blob)["amount"] = 2147483648LL; }, Previous},
        {"a fraction for an amount", [](Json& blob) { Gems(blob)["amount"] = 1.5; }, Previous},
        {"a type of no record", [](Json& blob) { Gems(blob)["$type"] = "Borea.Models.Snowball, Borea.Models"; },
         Previous},
        {"a date that is none", [](Json& blob) { FirstWorld(blob)["createdAt"] = "the thirty-first of February"; },
         Previous},
        {"a setting of another kind", [](Json& blob) { blob["tarnis.settings.music"] = "loud"; }, Previous},
        {"no world at all", [](Json& blob) { blob["worlds_impl"]["worlds"] = Json::array(); }, Previous},
        {"a world without its journal", [](Json& blob) { FirstWorld(blob).erase("journal"); }, Previous},
        {"a world without its player", [](Json& blob) { blob.erase("tarnis.user.local"); }, Previous},
        {"a player without properties", [](Json& blob) { blob["tarnis.user.local"].erase("properties"); }, Previous},
        {"a player who plays no world",
         [](Json& blob) { blob["tarnis.user.local"]["properties"]["defaultWorldId"] = ""; }, Previous},
        {"a purchase ledger that is not JSON", [](Json& blob) { blob["tarnis.store.ledger"] = "[{\"transactionId\""; },
         Previous},
        {"a purchase ledger of another shape", [](Json& blob) { blob["tarnis.store.ledger"] = R"([{"owed": "yes"}])"; },
         Previous},
        // A world drawn blank, with no way out of it in the first chapter.
        {"a position that is no number", [](Json& blob) { Place(blob)["x"] = "NaN"; }, Previous},
        {"a position at infinity", [](Json& blob) { Place(blob)["y"] = "-Infinity"; }, Previous},
        {"a position outside every world", [](Json& blob) { Place(blob)["z"] = 3e38; }, Previous},
        {"a position beyond a float", [](Json& blob) { Place(blob)["z"] = 1e39; }, Previous},
        {"a position just past 100 km", [](Json& blob) { Place(blob)["x"] = 100'001; }, Previous},
        {"a rotation that is no turn", [](Json& blob) { FirstWorld(blob)["character"]["rotation"]["w"] = 1e30; },
         Previous},
        {"a number of no kind", [](Json& blob) { FirstWorld(blob)["character"]["rotation"]["x"] = "NaN"; }, Previous},
        // Laid out whole, one of 50 MiB took all the memory there was.
        {"a player id far longer than any id",
         [](Json& blob) { blob["tarnis.user.local"]["id"] = std::string(5000, 'x'); }, Previous},
        {"a text of megabytes", [](Json& blob) { FirstWorld(blob)["id"] = std::string(5 << 20, 'w'); }, Previous},
        // They held the loading screen for minutes.
        {"more buildings than any locality",
         [](Json& blob) {
             Json& buildings = FirstWorld(blob)["buildings"] = Json::array();
             for (int number = 0; number <= 10'000; ++number) {
                 buildings.push_back(
                     {{"$type", "Borea.Models.Building, Borea.Models"}, {"id", fmt::format("extra-{}", number)}});
             }
         },
         Previous},
        // What a newer version may add is no damage.
        {"a key of no record", [](Json& blob) { blob["tarnis.snowmen"] = "tall"; }, Newest},
        {"nothing at all", [](Json&) {}, Newest},
    };
    for (const auto& [what, damage, played] : damages) {
        SCOPED_TRACE(what);
        Give(game, Soft, 5);
        game.Quit();
        const auto [newestPlayer, newestCoins] = GameIn("prefs.json");
        const auto [previousPlayer, previousCoins] = GameIn("prefs.previous.json");
        ASSERT_EQ(newestPlayer, player);
        ASSERT_EQ(previousPlayer, player);
        ASSERT_EQ(newestCoins, previousCoins + 5);
        const std::string damaged = Spoil("prefs.json", damage);
        const int expected = played == Newest ? newestCoins : previousCoins;

        game.Start();
        EXPECT_EQ(PlayerId(), player);
        EXPECT_EQ(game.Held(Soft), expected);
        EXPECT_EQ(game.Held(Wood), 7);
        // What was played since the previous file is missing, and the player is told so.
        EXPECT_EQ(game.IsVisible("SaveNoticeOverlay"), played == Previous);
        if (played == Previous) {
            EXPECT_EQ(Read("prefs.json.unreadable-1"), damaged);
        } else {
            EXPECT_FALSE(fs::exists(File("prefs.json.unreadable-1")));
        }
        for (const char* name : {"prefs.json", "prefs.previous.json"}) {
            EXPECT_EQ(GameIn(name), std::pair(player, expected)) << name;
        }
        fs::remove(File("prefs.json.unreadable-1"));
    }
    EXPECT_THAT(game.Warnings(), Each(Not(HasSubstr("Failed to inflate"))));
}

// One setting that names nothing is read as its default, and the save with it is played.
TEST_F(DamagedSaves, ASettingThatNamesNoValueOfItsKindIsReadAsItsDefault) {
    for (const std::string locale : {"42", "Klingon"}) {
        SCOPED_TRACE(locale);
        game.Kill();
        Spoil("prefs.json", [&](Json& blob) {
            blob["tarnis.settings.locale"] = locale;
            blob["tarnis.settings.ads"] = "99";
        });
        game.Start();
        EXPECT_EQ(PlayerId(), player);
        EXPECT_EQ(game.Held(Wood), 7);
        EXPECT_FALSE(game.Resolve<ISettingsService>().Locale().has_value());
        EXPECT_EQ(game.Resolve<ISettingsService>().Ads(), AdsType::Default);
        EXPECT_FALSE(fs::exists(File("prefs.json.unreadable-1")));
        EXPECT_THAT(game.Warnings(), testing::Contains(HasSubstr("which names no LocaleType")));
        EXPECT_THAT(game.Warnings(), testing::Contains(HasSubstr("which names no AdsType")));
    }
}

// The check of the files and the start read a save once between them: the start plays the very records judged.
TEST_F(DamagedSaves, TheStartPlaysWhatTheCheckOfTheFilesRead) {
    const auto taken = [] { return Runtime::Current().Instance<SavedGame::Readings>().TakenCount(); };
    EXPECT_EQ(taken(), 1);
    game.Kill();
    Spoil("prefs.json", [](Json& blob) { FirstWorld(blob).erase("journal"); });
    game.Start();
    EXPECT_EQ(taken(), 1) << "the previous file's reading";
    EXPECT_EQ(game.Held(Wood), 7);
}

// A save cut short, as by a disk that filled or a machine that lost its power while it was written: the game goes on
// from the previous save, tells the player once what is missing, and keeps the cut file as it stands.
TEST_F(DamagedSaves, ASaveCutShortGoesOnFromThePreviousAndThePlayerIsToldOnce) {
    Give(game, Soft, 5);
    game.Quit();
    const auto previous = GameIn("prefs.previous.json");
    const std::string whole = Read("prefs.json");
    for (const std::size_t kept : {std::size_t{0}, std::size_t{1}, whole.size() / 2, whole.size() - 1}) {
        SCOPED_TRACE(fmt::format("{} of {} bytes kept", kept, whole.size()));
        Files::Write(File("prefs.json"), whole.substr(0, kept));
        game.Start();
        EXPECT_EQ(GameIn("prefs.previous.json"), previous);
        EXPECT_EQ(PlayerId(), player);
        EXPECT_EQ(game.Held(Soft), previous.second);
        EXPECT_EQ(game.Held(Wood), 7);
        ASSERT_TRUE(game.IsVisible("SaveNoticeOverlay"));
        EXPECT_EQ(game.TextOf("SaveNoticeOverlay/Title/Label"), "An earlier save");
        EXPECT_THAT(game.TextOf("SaveNoticeOverlay/Message"), HasSubstr("goes on from the one before it"));
        if (kept == whole.size() / 2) KeepShot(game, "save-earlier");
        game.Tap("SaveNoticeOverlay/Ok");
        game.Wait(1);
        EXPECT_FALSE(game.IsVisible("SaveNoticeOverlay"));
        game.Restart();
        EXPECT_FALSE(game.IsVisible("SaveNoticeOverlay")) << "it is told once";
        EXPECT_EQ(game.Held(Soft), previous.second);
        EXPECT_EQ(Read("prefs.json.unreadable-1"), whole.substr(0, kept));
        game.Kill();
        fs::remove(File("prefs.json.unreadable-1"));
        Files::Write(File("prefs.json"), whole);
    }
}

TEST_F(DamagedSaves, WhenNeitherFileReadsANewGameBeginsAndThePlayerIsToldSo) {
    game.Kill();
    const std::string newest = Spoil("prefs.json", [](Json& blob) { Gems(blob)["amount"] = "1M64"; });
    const std::string previous = Spoil("prefs.previous.json", [](Json& blob) { FirstWorld(blob).erase("journal"); });
    game.Start();
    EXPECT_NE(PlayerId(), player);
    EXPECT_EQ(game.TextOf("SaveNoticeOverlay/Title/Label"), "A fresh start");
    EXPECT_THAT(game.TextOf("SaveNoticeOverlay/Message"), HasSubstr("could not be read"));
    KeepShot(game, "save-lost");
    EXPECT_EQ(Read("prefs.json.unreadable-1"), newest);
    EXPECT_EQ(Read("prefs.previous.json.unreadable-1"), previous);

    // It is told once.
    game.Tap("SaveNoticeOverlay/Ok");
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("SaveNoticeOverlay"));
    game.Restart();
    EXPECT_FALSE(game.IsVisible("SaveNoticeOverlay"));
}

TEST_F(DamagedSaves, ASaveOfANewerVersionIsKeptByteForByteAndThePlayerIsToldSo) {
    game.Kill();
    Json file = ParseJson(Read("prefs.json"));
    file[Preferences::VersionKey] = "99.1.0";
    Files::Write(File("prefs.json"), file.dump());
    const std::string newer =
        Spoil("prefs.json", [](Json& blob) { FirstWorld(blob)["snowmen"] = Json::array({"tall", "round"}); });
    game.Start();
    EXPECT_EQ(PlayerId(), player);
    EXPECT_EQ(game.Held(Wood), 7);
    EXPECT_THAT(game.TextOf("SaveNoticeOverlay/Message"), HasSubstr("99.1.0"));
    KeepShot(game, "save-newer");
    EXPECT_EQ(Read("prefs.json.from-99.1.0-1"), newer);
    EXPECT_THAT(Read("prefs.json"), Not(HasSubstr("snowmen")));
    EXPECT_THAT(game.Warnings(), testing::Contains(HasSubstr("newer than this one")));
}

TEST_F(DamagedSaves, ASaveThatIsNoRegularFileIsSetAsideAndAFolderInTheWayStopsNothing) {
    game.Kill();
    fs::remove(File("prefs.json"));
    fs::create_symlink("/dev/zero", File("prefs.json"));
    fs::create_directory(File("prefs.json.tmp"));
    game.Start();
    EXPECT_EQ(PlayerId(), player);
    EXPECT_EQ(fs::read_symlink(File("prefs.json.unreadable-1")), "/dev/zero");
    EXPECT_TRUE(fs::is_directory(File("prefs.json.tmp.unreadable-1")));
    game.Restart();
    EXPECT_EQ(game.Held(Wood), 7);
}

// Every limit of what a save may hold, as the player is told it: a save at the limit is read, one just past it is not.
TEST_F(DamagedSaves, EachLimitOfTheSaveReadsAtTheLimitAndNotJustPastIt) {
    /// Gives the text of the file, spoilt up to the limit or just past it.
    using Spoil = std::function<std::string(Json file, bool isPast)>;
    const auto inBlob = [](std::function<void(Json&, bool)> damage) -> Spoil {
        return [damage](Json file, bool isPast) {
            Json blob = ParseJson(file[LocalStorageService::ContentKey].get<std::string>());
            damage(blob, isPast);
            file[LocalStorageService::ContentKey] = blob.dump();
            return file.dump();
        };
    };
    // Each kind of thing in a world, 10,000 of it at most; written as text, which is many times quicker here.
    const auto records = [](std::string key, std::string type) -> Spoil {
        return [key, type](Json file, bool isPast) {
            Json blob = ParseJson(file[LocalStorageService::ContentKey].get<std::string>());
            FirstWorld(blob)[key] = "@records@";
            std::string all;
            for (int number = 0; number < 10'000 + (isPast ? 1 : 0); ++number) {
                all += fmt::format(R"({}{{"$type":"Borea.Models.{}, Borea.Models","id":"extra-{}"}})",
                                   number == 0 ? "" : ",", type, number);
            }
            file[LocalStorageService::ContentKey] = Replace(blob.dump(), R"("@records@")", "[" + all + "]");
            return file.dump();
        };
    };
    constexpr float Reach = 100'000;
    const std::vector<std::pair<std::string, Spoil>> limits{
        {"sinks", records("sinks", "Sink")},
        {"sources", records("sources", "Source")},
        {"settlers", records("npc", "Npc")},
        {"enemies", records("enemies", "Enemy")},
        {"enemy areas", records("enemyAreas", "EnemyArea")},
        {"activities", records("activities", "Activity")},
        {"buildings", records("buildings", "Building")},
        {"emitters", records("emitters", "Emitter")},
        {"factories", records("factories", "Factory")},
        {"dormitories", records("dormitories", "Dormitory")},
        {"ice fields", records("aufeises", "Aufeis")},
        {"signs", records("signs", "Sign")},
        {"holes", records("holes", "Hole")},
        {"transports", records("transports", "Transport")},
        {"a player id of 128 bytes", inBlob([](Json& blob, bool isPast) {
             blob["tarnis.user.local"]["id"] = std::string(isPast ? 129 : 128, 'p');
         })},
        {"a text of 4 MiB", inBlob([](Json& blob, bool isPast) {
             FirstWorld(blob)["id"] = std::string((4 << 20) + (isPast ? 1 : 0), 'w');
         })},
        {"a file of 64 MiB",
         [](Json file, bool isPast) {
             std::string text = file.dump();
             text.insert(text.size() - 1, std::string((64 << 20) + (isPast ? 1 : 0) - text.size(), ' '));
             return text;
         }},
        {"a number", inBlob([](Json& blob, bool isPast) { Place(blob)["x"] = isPast ? Json("NaN") : Json(-3.5); })},
        {"an infinity",
         inBlob([](Json& blob, bool isPast) { Place(blob)["y"] = isPast ? Json("Infinity") : Json(-1.25); })},
        {"a place 100 km out along an axis", inBlob([&](Json& blob, bool isPast) {
             const float place = isPast ? std::nextafter(Reach, 2 * Reach) : Reach;
             Place(blob)["x"] = -Reach;
             Place(blob)["y"] = Reach;
             Place(blob)["z"] = -place;
         })},
        {"a turn rounded a little long", inBlob([](Json& blob, bool isPast) {
             Json& turn = FirstWorld(blob)["character"]["rotation"];
             turn["x"] = 0;
             turn["y"] = isPast ? 0 : 0.6;
             turn["z"] = isPast ? 0.8 : 0;
             turn["w"] = isPast ? 0.8 : 0.805;
         })},
    };
    game.Quit();
    const Json saved = ParseJson(Read("prefs.json"));
    Engine::DiskFileSystem disk;
    for (const auto& [what, spoil] : limits) {
        for (const bool isPast : {false, true}) {
            SCOPED_TRACE(fmt::format("{}{}", isPast ? "just past " : "", what));
            const TemporaryFolder folder;
            Files::Write(folder / "prefs.json", spoil(saved, isPast));
            const Preferences read{disk, folder.Path(), SavedGame::CheckPreferences};
            EXPECT_EQ(read.HasLostEverything(), isPast);
        }
    }
}

TEST_F(DamagedSaves, TheRunningGameHoldsItsFolderAgainstASecond) {
    Engine::DiskFileSystem disk;
    EXPECT_THAT([&] { disk.Lock(game.DataFolder()); },
                testing::ThrowsMessage<Base::IoError>(HasSubstr("already running")));
    game.Kill();
    EXPECT_NO_THROW(disk.Lock(game.DataFolder()));
}

}  // namespace
}  // namespace Borea
