// The saved game, damaged value by value: whatever the blob holds, a start never loses or writes over a previous save
// that reads, and a save that reads is one that the game can write and read again.
#include <nlohmann/json.hpp>

#include <map>
#include <random>

#include "base/AnyValue.h"
#include "base/Clock.h"
#include "engine/platform/IFileSystem.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/platform/Preferences.h"
#include "framework/save/SavedGame.h"
#include "framework/storage/LocalStorageService.h"
#include "framework/storage/SavedBlob.h"
#include "fuzz/Fuzzing.h"

// libFuzzer's own mutator: it changes the bytes in place and returns their new length, at most
// maxSize.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Borea {
namespace {

using Engine::FileKind;
using Engine::Preferences;
using Path = std::filesystem::path;

/// The blob of a game that has just begun, which the mutations start from.
constexpr std::string_view Seed =
    R"seed({"$type":"Base.Dictionary, Base","tarnis.user.local":{"$type":"Tarnis.User.LocalUser, Tarnis.User","properties":{"$type":"Borea.Models.Properties, Borea.Models","sessionStartAt":"2026-12-30T10:38:21.3363497+00:00","defaultWorldId":"81ee7b9d-10c0-4611-881a-2b0d71e04ab7","hudEnabled":true,"developerSettings":{"$type":"Borea.Models.DevelopSettings, Borea.Models","autoFocusOnQuests":true,"walkSpeed":3.0,"runSpeed":5.0,"freezingSpeed":3.8,"shootingSpeed":3.6,"varadaSpeed":5.5,"boatSpeed":4.0,"boosterSpeedFactor":1.5},"purchases":[],"playedCutscenes":[],"tutorialSteps":[],"expeditions":[],"boosters":[{"$type":"Borea.Models.BoosterIndex, Borea.Models","type":"speed"}],"expeditionQuests":[]},"id":"757004eb-5050-48d9-a2b8-e2011e851e82","createdAt":1798627101,"updatedAt":1798627101},"tarnis.migrate.results":{"$type":"Tarnis.Migrate.MigrateResultsWrapper, Tarnis.Migrate","results":[{"$type":"Tarnis.Migrate.MigrateActionResult, Tarnis.Migrate","version":"0.16.0","actionId":"0.11.x-default-migrate-action","completedAt":"2026-12-30T10:38:21.3362653Z"},{"$type":"Tarnis.Migrate.MigrateActionResult, Tarnis.Migrate","version":"0.16.0","actionId":"0.12.x-default-migrate-action","completedAt":"2026-12-30T10:38:21.3362733Z"},{"$type":"Tarnis.Migrate.MigrateActionResult, Tarnis.Migrate","version":"0.16.0","actionId":"0.13.x-default-migrate-action","completedAt":"2026-12-30T10:38:21.3362798Z"},{"$type":"Tarnis.Migrate.MigrateActionResult, Tarnis.Migrate","version":"0.16.0","actionId":"0.14.x-default-migrate-action","completedAt":"2026-12-30T10:38:21.336286Z"},{"$type":"Tarnis.Migrate.MigrateActionResult, Tarnis.Migrate","version":"0.16.0","actionId":"0.15.x-default-migrate-action","completedAt":"2026-12-30T10:38:21.3362955Z"},{"$type":"Tarnis.Migrate.MigrateActionResult, Tarnis.Migrate","version":"0.16.0","actionId":"0.16.x-default-migrate-action","completedAt":"2026-12-30T10:38:21.3363005Z"}]},"worlds_impl":{"$type":"Borea.Models.WorldsWrapper, Borea.Models","worlds":[{"$type":"Borea.Models.World, Borea.Models","id":"81ee7b9d-10c0-4611-881a-2b0d71e04ab7","locality":"home","createdAt":"2026-12-30T10:38:21.3363613+00:00","character":{"$type":"Borea.Models.Character, Borea.Models","position":{"$type":"Borea.Models.Point3, Borea.Models"},"rotation":{"$type":"Borea.Models.Quat, Borea.Models","w":1.0},"collectables":[],"tools":[],"enemies":[]},"journal":{"$type":"Borea.Models.Journal, Borea.Models","state":"start","activeQuestId":"take-shovel"},"hunger":{"$type":"Borea.Models.Hunger, Borea.Models"},"counter":{"$type":"Borea.Models.Counter, Borea.Models"},"localitiesMarked":[],"collectables":[{"$type":"Borea.Models.Collectable, Borea.Models","type":"soft"},{"$type":"Borea.Models.Collectable, Borea.Models","type":"hard","amount":10},{"$type":"Borea.Models.Collectable, Borea.Models","type":"energy","amount":100}],"hurdles":"","npc":[],"enemies":[],"aufeisesHurdles":[]}]},"tarnis.settings.vibration":true})seed";

/// The files of one data folder, in memory, for speed.
class MemoryFiles final : public Engine::IFileSystem {
public:
    // Only whole file paths are keys, so a folder is reported as missing, even one that has files
    // in it.
    FileKind KindOf(const Path& path) override { return Files.contains(path) ? FileKind::Regular : FileKind::Missing; }
    // A missing path throws std::out_of_range from at(), while a file over the limit throws a
    // FormatError.
    std::string Read(const Path& path, std::size_t mostBytes) override {
        const std::string& bytes = Files.at(path);
        if (bytes.size() > mostBytes) throw FormatError(path.string() + " is too big");
        return bytes;
    }
    void Write(const Path& path, std::string_view bytes) override { Files[path] = bytes; }
    void Sync(const Path&) override {}
    // Replaces a file already at the target. The old entry is erased before the new one is set, so
    // renaming a file to itself keeps it.
    void Rename(const Path& from, const Path& to) override {
        std::string bytes = std::move(Files.at(from));
        Files.erase(from);
        Files[to] = std::move(bytes);
    }
    void Remove(const Path& path) override { Files.erase(path); }
    // There is nothing to lock in memory, so the caller gets an empty handle.
    std::shared_ptr<void> Lock(const Path&) override { return nullptr; }

    // Public, so that CheckFiles can place the files before a start and look at them afterwards.
    std::map<Path, std::string> Files;
};

const Path Folder = "/data";
constexpr auto Version = "1.0.0";

// Builds a preferences file that holds the blob as one string. The session count tells the files
// apart later. The blob may be any bytes, and dump would throw on broken UTF-8, so such bytes are
// replaced; the blob read back can therefore differ from the input.
std::string FileOf(std::string_view blob, int session) {
    return Json{{Preferences::VersionKey, Version},
                {"engine.session_count", session},
                {LocalStorageService::ContentKey, std::string(blob)}}
        .dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Runs the check that PlayOn also gives to Preferences, so the test expects a file to be refused
// by the same rule that the start applies.
bool ReadsWhole(const std::string& file) {
    try {
        SavedGame::CheckPreferences(ParseJson(file));
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// The exception is not caught in these checks, so it leaves Fuzz and ends the run as a finding.
void Require(bool condition, std::string_view failure) {
    if (!condition) throw InvalidOperationError(std::string(failure));
}

/// What a start does with the files, and then a game that writes its save twice. Gives the blob that it read.
std::string PlayOn(MemoryFiles& files, bool readsWhole) {
    Preferences preferences{files, Folder, SavedGame::CheckPreferences, Version};
    preferences.SetInt("engine.session_count", 3);
    preferences.Flush();
    const std::string blob = preferences.GetString(LocalStorageService::ContentKey);
    // When the newest file does not read, only the previous one is left to load, and its blob is
    // the seed.
    Require(readsWhole || blob == Seed, "a save that does not read was loaded");
    // The blob goes through a full read and write, so the file then holds what the game itself
    // would write, not the fuzzed text.
    preferences.SetString(LocalStorageService::ContentKey, SavedBlob::Write(SavedBlob::Read(blob)));
    preferences.Flush();
    // Count 4 marks the last write, and CheckFiles looks for it at the next start.
    preferences.SetInt("engine.session_count", 4);
    preferences.Flush();
    return blob;
}

/// What a blob that reads holds can be saved and loaded again, and soon stops changing.
void CheckSettles(std::string_view blob) {
    const auto save = [](const AnyValue::Dictionary& values) { return SavedBlob::Write(values); };
    // The first loads may still change the text, for instance by filling in or dropping values, so
    // three rounds are allowed. A fourth must then give exactly the same text.
    const std::string settled = save(SavedBlob::Read(save(SavedBlob::Read(save(SavedBlob::Read(blob))))));
    Require(save(SavedBlob::Read(settled)) == settled, "the save changes with every load");
}

/// A blob is set into a newest file beside a previous one that reads.
void CheckFiles(std::string_view blob) {
    // Fuzz makes a new runtime for each input, so the services have to be provided each time. The
    // fixed date keeps a run from depending on the day.
    Runtime::Current().Provide<Clock>(std::make_shared<ManualClock>(DateTime{2025, 1, 15}, TimeSpan::FromHours(2)));
    Runtime::Current().Provide(std::make_shared<Engine::PlatformFacts>(Engine::PlatformFacts{.AssetFolder = "/"}));
    // Counts 1 and 2 are the planted files; PlayOn goes on with 3 and 4.
    const std::string previous = FileOf(Seed, 1), newest = FileOf(blob, 2);
    const bool readsWhole = ReadsWhole(newest);
    MemoryFiles files;
    files.Files[Folder / "prefs.previous.json"] = previous;
    files.Files[Folder / "prefs.json"] = newest;
    const std::string played = PlayOn(files, readsWhole);

    // Nothing is lost, and what is kept as the previous save reads.
    Require(ReadsWhole(files.Files.at(Folder / "prefs.previous.json")), "the previous save does not read");
    Require(ReadsWhole(files.Files.at(Folder / "prefs.json")), "the save just written does not read");
    if (!readsWhole) {
        // The damaged file must be kept byte for byte under its new name.
        Require(files.Files.at(Folder / "prefs.json.unreadable-1") == newest, "the damaged save was not kept");
        // The three are the current save, the previous one and the damaged one set aside.
        Require(files.Files.size() == 3, "a file too many or too few");
    }
    // The next start reads the last save.
    const Preferences next{files, Folder, SavedGame::CheckPreferences, Version};
    Require(next.GetInt("engine.session_count") == 4, "the next start read an older save");
    // For a file that does not read, PlayOn has already made sure that the blob is the seed, so
    // only a blob that was really loaded is tried here.
    if (readsWhole) CheckSettles(played);
}

// Picks a value that is likely to upset a reader: numbers just past either end of 32 bits, the
// largest 64-bit integer, dates at or beyond the limits, a type name, and empty or wrongly typed
// values.
Json Nasty(std::mt19937& random) {
    static const std::vector<Json> values{0,
                                          -1,
                                          1.5,
                                          2147483648LL,
                                          -2147483649LL,
                                          INT64_MAX,
                                          1e308,
                                          -0.0,
                                          "1M64",
                                          "",
                                          "x",
                                          "9999-99-99T99:99:99",
                                          "0001-01-01T00:00:00",
                                          "Borea.Models.Snowball, Borea.Models",
                                          nullptr,
                                          true,
                                          false,
                                          Json::array(),
                                          Json::object()};
    return values[random() % values.size()];
}

/// Changes one value of the blob, or takes one away, or mutates the bytes of one text.
void MutateValue(Json& blob, std::mt19937& random) {
    // The pointers hold only while the tree is unchanged, so they are gathered anew in each call
    // and one change is made after that.
    std::vector<Json*> nodes;
    // The lambda gets itself as an argument so that it can recurse. The root counts as a node too:
    // {"a":[1,2]} gives four, the object, the array and both numbers.
    const auto collect = [&](auto&& self, Json& node) -> void {
        nodes.push_back(&node);
        if (node.is_structured()) {
            for (Json& child : node) self(self, child);
        }
    };
    collect(collect, blob);
    Json& node = *nodes[random() % nodes.size()];
    // A case that does not fit the node falls through to the next. A filled object loses a member
    // in one draw of four and is replaced in three; a text is mutated in two and replaced in two;
    // a number is always replaced.
    switch (random() % 4) {
        case 0:
            if (node.is_object() && !node.empty()) {
                auto member = node.begin();
                // The offset is below the member count, so the iterator never reaches the end,
                // which has no key.
                std::advance(member, random() % node.size());
                node.erase(member.key());
                break;
            }
            [[fallthrough]];
        case 1:
            if (node.is_string()) {
                std::string text = node.get<std::string>();
                const std::size_t size = text.size();
                // Leaves the mutator room to insert up to 16 bytes: a text of 4 bytes may grow to
                // 20.
                text.resize(size + 16);
                // The old length is passed as the content and the grown one as the limit; the
                // outer resize then cuts the text to the length returned.
                text.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), size, text.size()));
                node = text;
                break;
            }
            [[fallthrough]];
        // The node may be the root, so the whole blob can become a single number or text.
        default: node = Nasty(random); break;
    }
}

}  // namespace
}  // namespace Borea

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return Borea::Fuzz(data, size, Borea::CheckFiles);
}

// Byte-wise mutations of the blob seldom get past its JSON, so most of them change the values inside it.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
    std::mt19937 random{seed};
    // One draw in eight still mutates raw bytes, so that broken JSON is tried as well.
    if (random() % 8 == 0) return LLVMFuzzerMutate(data, size, maxSize);
    Base::Json blob;
    try {
        blob = Base::ParseJson({reinterpret_cast<const char*>(data), size});
    } catch (const std::exception&) {
        // An input that does not parse, such as an empty one, is replaced by the seed, so there
        // are values to change.
        blob = Base::ParseJson(Borea::Seed);
    }
    // A lone number or text parses, but has no values inside it to change.
    if (!blob.is_structured()) blob = Base::ParseJson(Borea::Seed);
    // Makes one to three changes: a remainder of 0 gives one, and 2 gives three.
    for (int change = 0, changes = 1 + static_cast<int>(random() % 3); change < changes; ++change) {
        Borea::MutateValue(blob, random);
    }
    // A mutated text may be broken UTF-8, on which a strict dump would throw.
    const std::string text = blob.dump(-1, ' ', false, Base::Json::error_handler_t::replace);
    // Cutting the text to fit would break its JSON. The input bytes are still untouched here, so
    // they are mutated instead.
    if (text.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::copy(text.begin(), text.end(), data);
    return text.size();
}
