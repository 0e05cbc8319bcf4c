/*
 * Tests how asset bundles are downloaded, checked, cached and loaded, and how the cache on disk
 * treats its folder. The first half sends requests through the fixture's fake network and then
 * looks at the loaded bundles, the cached versions and the requests sent. The second half uses the
 * cache directly and puts files, links and pipes where it would keep its own copies, to see what
 * it removes, replaces or leaves alone.
 */
#include <sys/stat.h>

#include <functional>

#include "engine/platform/Files.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/bundles/AssetBundle.h"
#include "engine/scene/bundles/AssetBundleManifest.h"
#include "engine/scene/bundles/BundleFormat.h"
#include "engine/scene/bundles/Caching.h"
#include "http/HttpFixture.h"

namespace Pluvo {
namespace {

using namespace testing;
using Engine::AssetBundle;
using Engine::Hash128;

// The cache files a bundle under the file name in the address, "varada", without folder, extension
// or query. The dot in the query must not be taken for the extension's.
const std::string Url = "https://example.test/0.16.0/varada.android-bundle?token=a.b";

// Two templates, the first of which refers to the second by its path, so using it needs the other
// to be found as well.
std::string BundleFile(const std::string& name = "varada") {
    return Engine::BundleFormat::Write(
        {name,
         {{"templates/Localities/Varada.json", R"({"children": [{"template": "Localities/Varada/Pier"}]})"},
          {"templates/Localities/Varada/Pier.json", R"({"name": "Pier"})"}}});
}

class BundleTest : public HttpFixture {
protected:
    static As<AssetBundle> Cached(BundleOptions options, const std::string& url = Url) {
        return Request(Bundle(url, options)).Get().Cache(Storage::Native).As<AssetBundle>();
    }

    static std::vector<Hash128> CachedVersions() { return Engine::Caching::Current().GetCachedVersions("varada"); }
};

TEST_F(BundleTest, ItsTemplatesOutliveIt) {
    network->Serve(Url, BundleFile());
    const auto bundle = Await(Cached({}));
    EXPECT_FALSE(Await(bundle->LoadAssetAsync("Home.json")));
    const Engine::Template varada = Await(bundle->LoadAssetAsync("Varada.json"));

    // Loading the bundle again replaces the loaded one: the old object is disposed, while the
    // template taken from it still works, Pier included.
    const auto again = Await(Cached({}));
    EXPECT_THAT(AssetBundle::GetAllLoaded(), ElementsAre(again));
    EXPECT_THROW(Await(bundle->LoadAssetAsync("Varada.json")), Base::ObjectDisposedError);
    EXPECT_TRUE(varada.Instantiate()->Find("Pier"));
}

TEST_F(BundleTest, IsCachedByHashThenVersionThenTheDefaultVersion) {
    network->Serve(Url, BundleFile());
    Await(Request(Bundle(Url, {.Version = 5})).Get().As<AssetBundle>());
    EXPECT_THAT(CachedVersions(), IsEmpty());

    const Hash128 hash = Hash128::Compute("content");
    Await(Request(Bundle(Url, {.Version = 5, .Hash = hash})).Get().As<AssetBundle>());
    Await(Cached({.Version = 16'000}));
    Await(Cached({}));
    // Version 5 is missing twice over: the first request did not ask for caching, and in the
    // second the hash took its place. The request with no options is stored as version 1.
    EXPECT_THAT(CachedVersions(), UnorderedElementsAre(hash, Hash128::FromVersion(16'000), Hash128::FromVersion(1)));

    Restart();
    // With the responses gone, only the copies on disk can answer: 16000 is found there, 17000
    // would need the network and fails.
    network->Responses.clear();
    EXPECT_EQ(Await(Cached({.Version = 16'000}))->Name(), "varada");
    EXPECT_THROW(Await(Cached({.Version = 17'000})), HttpException);
}

TEST_F(BundleTest, ADamagedDownloadFailsClearlyAndIsNotKept) {
    const std::string whole = BundleFile();
    std::string flipped = whole;
    // One flipped bit keeps the length and the start intact, so only a check of the contents can
    // find it.
    flipped[whole.size() / 2] ^= 1;
    const std::pair<std::string, std::string> cases[] = {{whole.substr(0, whole.size() - 9), "damaged"},
                                                         {flipped, "damaged"},
                                                         {"<html>", "no bundle"},
                                                         {"", "no bundle"}};
    for (const auto& [file, reason] : cases) {
        network->Serve(Url, file);
        EXPECT_THAT(FailureOf(Cached({})).what(), AllOf(HasSubstr(Url), HasSubstr(reason)));
    }
    network->Serve(Url, whole);
    const std::uint32_t crc = Engine::BundleFormat::CrcOf(whole);
    // An intact file that misses the expected checksum is refused too, and none of the failures
    // may leave a cached copy or a loaded bundle.
    EXPECT_THAT(FailureOf(Cached({.Crc = crc + 1})).what(), HasSubstr("checksum"));
    EXPECT_THAT(CachedVersions(), IsEmpty());
    EXPECT_THAT(AssetBundle::GetAllLoaded(), IsEmpty());
    EXPECT_TRUE(Await(Cached({.Crc = crc})));
}

TEST_F(BundleTest, ADamagedCopyInTheCacheIsDownloadedAgain) {
    Engine::Caching::Current().CurrentCacheForWriting()->Store("varada", Hash128::FromVersion(1), "rot");
    network->Serve(Url, BundleFile());
    EXPECT_TRUE(Await(Cached({})));
    EXPECT_TRUE(Await(Cached({})));
    // The unreadable copy costs one download, which replaces it; the second load is answered from
    // the cache.
    EXPECT_THAT(network->Sent, SizeIs(1));
}

TEST_F(BundleTest, ALocalBundleThatWasCookedAgainIsNotServedStale) {
    for (const std::string name : {"old", "new"}) {
        // Same address, new contents: the second pass must give the new bundle, and only one
        // version may remain in the cache.
        Engine::Files::Write(folder / "assets/worlds/varada.android-bundle", BundleFile(name));
        EXPECT_EQ(Await(Cached({}, "assets://worlds/varada.android-bundle"))->Name(), name);
    }
    EXPECT_THAT(CachedVersions(), SizeIs(1));
}

TEST_F(BundleTest, AManifestRequestGivesTheManifestOrTheFailure) {
    // The request is sent anew each time it is awaited, so one object meets three answers: no
    // response, whose code is 0, a bundle without a manifest, which gives null, and a bundle with
    // one.
    const auto manifest = Request(Manifest(Url)).Get().As<Engine::AssetBundleManifest>();
    EXPECT_EQ(FailureOf(manifest).Code(), 0);
    network->Serve(Url, BundleFile());
    EXPECT_FALSE(Await(manifest));

    network->Serve(Url,
                   Engine::BundleFormat::Write({"all", {{"assetbundlemanifest", R"({"bundles":[{"name":"a"}]})"}}}));
    EXPECT_EQ(Await(manifest)->Bundles.at(0).Name, "a");
    EXPECT_THAT(AssetBundle::GetAllLoaded(), ElementsAre(Pointee(Property(&AssetBundle::Name, "all"))));
}

TEST(BundleCacheTest, EvictsTheLeastRecentlyUsedAndStaysInItsDirectory) {
    const Base::TemporaryFolder folder;
    Engine::BundleCache cache(folder / "cache");
    // Three entries of 10 bytes exceed 25, so one must go when c arrives, and reading ".." has
    // made b the least recently used. The 26 bytes of large could never fit, so it is not kept and
    // evicts nothing.
    cache.SetMaxSize(25);
    const Hash128 version = Hash128::FromVersion(1);
    cache.Store("..", version, "0123456789");
    cache.Store("b", version, "0123456789");
    EXPECT_TRUE(cache.Read("..", version));
    cache.Store("c", version, "0123456789");
    cache.Store("large", version, std::string(26, 'x'));

    // A name of ".." joined to the path as it is would put the copy here, beside the cache folder.
    EXPECT_FALSE(std::filesystem::exists(folder / version.ToString()));
    EXPECT_THAT(cache.Versions(".."), ElementsAre(version));
    EXPECT_THAT(cache.Versions("b"), IsEmpty());
    EXPECT_THAT(cache.Versions("c"), ElementsAre(version));
    EXPECT_THAT(cache.Versions("large"), IsEmpty());
}

TEST(BundleCacheTest, ACopyThatIsNoRegularFileOrTooLargeIsDroppedAndMakesWayForTheNext) {
    const Base::TemporaryFolder folder;
    Engine::BundleCache cache(folder / "cache");
    const Hash128 version = Hash128::FromVersion(1);
    // Reading the pipe would wait for a writer and /dev/zero never ends, so the cache must look at
    // kind and size before it reads. The other two are a folder that is not empty and a file one
    // byte over the limit.
    const auto plants = std::vector<std::function<void(const std::filesystem::path&)>>{
        [](const auto& file) { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); },
        [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); },
        [](const auto& file) { std::filesystem::create_directories(file / "inside"); },
        [](const auto& file) { Engine::Files::Write(file, std::string(Engine::BundleCache::MaxFileSize + 1, 'x')); }};
    for (const auto& plant : plants) {
        cache.Store("mines", version, "old");
        const std::filesystem::path file = folder / "cache/mines" / version.ToString();
        std::filesystem::remove(file);
        plant(file);
        EXPECT_EQ(cache.Read("mines", version), std::nullopt);
        EXPECT_FALSE(std::filesystem::exists(file));
        cache.Store("mines", version, "new");
        EXPECT_EQ(cache.Read("mines", version), "new");
    }
}

// A download is written under a name of its own and then takes the copy's place: what stands at either name is taken
// away and never written through, and what an interrupted download left goes when the cache opens.
TEST(BundleCacheTest, ADownloadNeverWritesThroughALinkAndLeavesNothingBehind) {
    namespace fs = std::filesystem;
    const Base::TemporaryFolder folder, player;
    const fs::path outside = player / "notes.txt";
    Engine::Files::Write(outside, "the player's own");
    // A day in the past, so that a write or touch through a link would show.
    const auto written = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(outside, written);
    const Hash128 version = Hash128::FromVersion(1);
    const fs::path copy = folder / "cache/mines" / version.ToString();
    fs::create_directories(copy.parent_path());
    // Leftovers from before the cache opens: a link under the name a download would use, a link
    // under another name, and a pipe one level higher.
    fs::create_symlink(outside, fs::path(copy) += ".tmp");
    fs::create_symlink(outside, folder / "cache/mines/left.tmp");
    ASSERT_EQ(mkfifo((folder / "cache/pipe.tmp").c_str(), 0600), 0);
    {
        Engine::BundleCache cache(folder / "cache");
        // symlink_status looks at the link itself; exists on the plain path would follow it to the
        // player's file.
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "cache/mines/left.tmp")));
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "cache/pipe.tmp")));
        // Creating this link would throw if opening the cache had not taken the first one away.
        // Now it stands in the way of a download.
        fs::create_symlink(outside, fs::path(copy) += ".tmp");
        cache.Store("mines", version, "downloaded");
        EXPECT_EQ(cache.Read("mines", version), "downloaded");
        EXPECT_FALSE(fs::exists(fs::symlink_status(fs::path(copy) += ".tmp")));

        fs::remove(copy);
        fs::create_symlink(outside, copy);
        EXPECT_EQ(cache.Read("mines", version), std::nullopt) << "a link is no copy of the cache's own";
        EXPECT_THAT(cache.Versions("mines"), IsEmpty());
        cache.Store("mines", version, "again");
        EXPECT_EQ(cache.Read("mines", version), "again");
    }
    EXPECT_EQ(Engine::Files::Read(outside), "the player's own");
    EXPECT_EQ(fs::last_write_time(outside), written) << "marked as used through a link";
}

// A folder of the cache that is a link to one of the player's, which holds a folder named as a copy would be: reading,
// storing, removing, trimming, clearing and opening the cache again take nothing away behind the link and put nothing
// there. The link stays as it was, and the copy is simply not kept.
TEST(BundleCacheTest, NothingBehindALinkInTheCacheIsRemovedOrWritten) {
    namespace fs = std::filesystem;
    const Base::TemporaryFolder data, player;
    const Hash128 version = Hash128::FromVersion(16'000);
    // Named as a copy and as an unfinished download of this version would be, so a cache that
    // followed the link would take both for its own.
    fs::create_directories(player / version.ToString() / "photos");
    Engine::Files::Write(player / version.ToString() / "photos/holiday.txt", "the sea");
    Engine::Files::Write(player / (version.ToString() + ".tmp"), "a draft");
    const auto listing = [&] {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(player.Path())) names.push_back(entry.path());
        // The order of a directory walk is unspecified, so only sorted lists can be compared.
        std::ranges::sort(names);
        return names;
    };
    const std::vector<std::string> before = listing();
    // The link stands at each level in turn: the parent of the cache, the cache itself and one
    // bundle's folder.
    for (const fs::path link : {"Pluvo", "Pluvo/BundlesCache", "Pluvo/BundlesCache/varada"}) {
        SCOPED_TRACE(link);
        // Takes the link of the previous round away without entering it, so the player's files
        // outlast the rounds.
        fs::remove_all(data / "Pluvo");
        fs::create_directories((data / link).parent_path());
        fs::create_symlink(player.Path(), data / link);
        {
            Engine::BundleCache cache({data.Path(), "Pluvo/BundlesCache"});
            EXPECT_EQ(cache.Read("varada", version), std::nullopt);
            cache.Store("varada", version, "downloaded");
            EXPECT_THAT(cache.Versions("varada"), IsEmpty());
            // One byte is just enough for the copy stored next, so anything else the cache counts
            // as its own is due for removal.
            cache.SetMaxSize(1);
            cache.Store("mines", version, "x");
            cache.Remove("varada", version);
        }
        Engine::BundleCache again({data.Path(), "Pluvo/BundlesCache"});
        EXPECT_TRUE(fs::is_symlink(data / link));
        // Clearing takes a link in the cache away as itself, and refuses one on the way to it.
        try {
            again.Clear();
        } catch (const Base::FormatError&) {
        }
        EXPECT_EQ(listing(), before);
        EXPECT_EQ(Engine::Files::Read(player / version.ToString() / "photos/holiday.txt"), "the sea");
    }
}

}  // namespace
}  // namespace Pluvo
