/*
 * Tests how stored values reach the disk and come back. A storage component holds them in memory
 * and writes them as one text under ContentKey through the preferences, which use a file system
 * that can be made to run full. The remaining tests cover the storage that keeps one key per
 * value, and saved texts with older type names.
 */
#include <gmock/gmock.h>

#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Application.h"
#include "framework/storage/LocalStorageService.h"
#include "framework/storage/SavedBlob.h"
#include "framework/storage/SharedPrefsStorageService.h"
#include "model/params/ParamsWrapper.h"
#include "model/serialize/JsonSerializeServices.h"
#include "model/user/LocalUser.h"
#include "support/ConsoleCapture.h"
#include "support/TemporaryFolder.h"

namespace Borea {
namespace {

using testing::ElementsAre, testing::HasSubstr;

struct FailingFiles : IFileSystem {
    FileKind KindOf(const Path& path) override { return Disk.KindOf(path); }
    std::string Read(const Path& path, std::size_t mostBytes) override { return Disk.Read(path, mostBytes); }
    /// A full disk takes what fits, then refuses the rest.
    void Write(const Path& path, std::string_view bytes) override {
        // With IsFull, ten bytes become five on the disk before the error, so a save written
        // straight over the previous one would leave it cut short.
        Disk.Write(path, IsFull ? bytes.substr(0, bytes.size() / 2) : bytes);
        if (IsFull) throw IoError("cannot write " + path.string() + ": No space left on device");
    }
    void Sync(const Path&) override {}
    void Rename(const Path& from, const Path& to) override { Disk.Rename(from, to); }
    void Remove(const Path& path) override { Disk.Remove(path); }
    std::shared_ptr<void> Lock(const Path&) override { return nullptr; }

    DiskFileSystem Disk;
    bool IsFull = false;
};

struct Storage : testing::Test {
    static Ref<LocalStorageService> Wake() {
        return SceneObject::Create("Storage")->AddComponent<LocalStorageService>();
    }
    // Uses new preferences at each call, so the answer comes from the folder and not from what the
    // shared ones hold in memory.
    std::string OnDisk() { return Preferences(files, folder.Path()).GetString(LocalStorageService::ContentKey); }

    // The order of these members counts: the preferences work on the files and the folder and live
    // in app, so both must be built before app and outlast it.
    TemporaryFolder folder;
    FailingFiles files;
    Application app;
    Preferences& preferences = app.Provide(std::make_shared<Preferences>(files, folder.Path()));
    ConsoleCapture console;
};

TEST_F(Storage, AThrowingSubscriberDoesNotKeepTheOthersFromBeingSaved) {
    const auto storage = Wake();
    storage->PersistListener().Subscribe(storage.Get(), [] { throw Error("broken"); });
    // Runs after the subscriber that throws and stores a value during Persist itself; that same
    // save must already contain it.
    storage->PersistListener().Subscribe(storage.Get(), [&] { return storage->SetAsync("late", true); });
    storage->Persist();
    EXPECT_THAT(OnDisk(), HasSubstr(R"("late":true)"));
    EXPECT_THAT(console.Errors, ElementsAre(HasSubstr("broken")));
}

TEST_F(Storage, AFullDiskKeepsThePreviousSaveAndTheNextWriteMakesUpForIt) {
    const auto storage = Wake();
    storage->SetAsync("coins", 5).Forget();
    EXPECT_TRUE(storage->Persist());
    storage->SetAsync("coins", 6).Forget();
    files.IsFull = true;
    EXPECT_FALSE(storage->Persist());
    EXPECT_THAT(console.Warnings, ElementsAre(HasSubstr("Failed to persist storage. IoError: cannot write")));
    EXPECT_THAT(console.Errors, ElementsAre(HasSubstr("No space left on device")));
    EXPECT_THAT(OnDisk(), HasSubstr(R"("coins":5)"));

    files.IsFull = false;
    // Nothing was set since the failure, so the 6 must still count as unsaved.
    EXPECT_TRUE(storage->Persist());
    EXPECT_THAT(OnDisk(), HasSubstr(R"("coins":6)"));
}

TEST_F(Storage, EachUnreadableTextIsSetAsideOnceAndMemoryIsKept) {
    const auto storage = Wake();
    storage->SetAsync("coins", 5).Forget();
    const std::string foreign = R"({"x":{"$type":"System.Process, System"}})";
    // The first text breaks off, the second names a type that is not accepted, and the third
    // repeats the second. Two distinct texts give two numbered copies; the repeat adds none.
    for (const std::string& text : {std::string("{"), foreign, foreign}) {
        preferences.SetString(LocalStorageService::ContentKey, text);
        storage->Inflate();
    }
    EXPECT_EQ(storage->GetAsync("coins", 0).Result(), 5);
    EXPECT_EQ(preferences.GetString("tarnis.storage.unreadable-1"), "{");
    EXPECT_EQ(preferences.GetString("tarnis.storage.unreadable-2"), foreign);
    EXPECT_FALSE(preferences.HasKey("tarnis.storage.unreadable-3"));
}

TEST_F(Storage, ASecondComponentNeverWritesAndLosingFocusSavesOnlyOnAndroid) {
    Wake()->SetAsync("coins", 5).Forget();
    EXPECT_FALSE(Wake());
    app.Instance<PlatformFacts>().Kind = PlatformKind::Apple;
    // Away from Android a lost focus writes nothing, so the disk is still empty; the pause then
    // saves.
    app.SetFocused(false);
    EXPECT_EQ(OnDisk(), "");
    app.SetPaused(true);
    EXPECT_THAT(OnDisk(), HasSubstr("coins"));
}

TEST_F(Storage, SharedPreferencesKeepEachKindOfValue) {
    ConverterJsonSerializeService serialize;
    SharedPrefsStorageService storage{serialize};
    // The two arguments must differ: an absent key answers other, so getting value back proves
    // that it was stored. The key is deleted at the end because each type uses the same one.
    const auto roundTrip = [&]<class T>(T value, T other) {
        EXPECT_EQ(storage.GetAsync("key", other).Result(), other);
        storage.SetAsync("key", value).Forget();
        EXPECT_EQ(storage.GetAsync("key", other).Result(), value);
        storage.DeleteAsync("key").Forget();
    };
    roundTrip(false, true);
    roundTrip(-7, 1);
    roundTrip(std::int64_t{1} << 60, std::int64_t{0});
    roundTrip(0.25f, 1.f);
    roundTrip(std::string("snow"), std::string());

    storage.SetOneAsync("user", Share(LocalUser{{"id"}})).Forget();
    EXPECT_EQ(storage.GetOneAsync<LocalUser>("user").Result()->Id, "id");
    storage.SetOneAsync<LocalUser>("user", nullptr).Forget();
    EXPECT_FALSE(preferences.HasKey("user"));
    // A double is refused through the task's failure, neither thrown nor narrowed to a float.
    EXPECT_THAT(MessageOf(storage.SetAsync("key", 0.5).Failure()), "can't persist type double");
}

TEST(SavedBlob, RecordsAreReadUnderTheirFormerNames) {
    const auto params =
        FromJson<ParamsWrapper>(R"({"progress":{"quests":[{"id":"q"}],"sicks":[{}],"cutscenes":[{}]}})");
    const std::string text = SavedBlob::Write({{"params", params}});
    // Turns "Borea.Models.QuestValue," into "Borea.Models.Quest,", the former name. The assertion
    // makes sure that something was replaced; otherwise both texts would be equal and the
    // comparison would prove nothing.
    const std::string old = Replace(text, "Value,", ",");
    ASSERT_THAT(old, HasSubstr("Borea.Models.Quest,"));
    EXPECT_EQ(SavedBlob::Write(SavedBlob::Read(old)), text);
    EXPECT_EQ(SavedBlob::Write(SavedBlob::Read(text)), text);
}

}  // namespace
}  // namespace Borea
