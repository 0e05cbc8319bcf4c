/*
 * Loads world resources from built-in assets, from bundles fetched over a fake network and from
 * bundles in a local folder. The fixture puts these sources into the rig's application, and Load
 * runs one request to its end while the fixture itself collects the progress reports. What a test
 * reads in kinds and network->Sent belongs to its last Load, but a downloaded bundle stays for the
 * next Load of the same test.
 */
#include <fstream>

#include "engine/platform/PlatformFacts.h"
#include "engine/scene/Assets.h"
#include "engine/scene/bundles/AssetBundle.h"
#include "engine/scene/bundles/BundleFormat.h"
#include "http/Context.h"
#include "http/HttpException.h"
#include "support/FakeWebTransport.h"
#include "support/TemporaryFolder.h"
#include "support/WorldRig.h"
#include "world/loading/StreamingWorldLoader.h"

namespace Borea {
namespace {

using namespace testing;

const std::string Address = "https://example.test/0.16.2/deep-shaft.android-bundle";

struct WorldLoaders : WorldRig, IProgressSink {
    // Only Home's template is among the assets, so a load of another locality has to look further.
    WorldLoaders()
        : WorldRig(std::make_shared<MemoryAssets>(
              MemoryAssets::Contents{{"templates/Worlds-Stripped/Localities/Home.json", "{}"}})) {
        Configure(
            R"({"params": {"default": {"BundlesUrl": "https://example.test/", "BundlesUrlAppendVersion": true}}})");
        // The folder and the network can be used here because members are built before this body
        // runs; the base's initializer above comes too early for them.
        app.Provide<PlatformFacts>(
            std::make_shared<PlatformFacts>(PlatformFacts{.DataFolder = folder.Path(), .AssetFolder = folder.Path()}));
        app.Provide<IWebTransport>(network);
        Finish(Pluvo::Context::InitializeDefault(1)).Forget();
    }

    void Report(const FluentProgress& progress) override { kinds.insert(AsFluentProgressArgs(progress)->Type); }

    template <class T>
    T Finish(T task) {
        // Stops after 200 frames and returns the task even if it is unfinished, so a load with all
        // its retries has to fit in them.
        for (int frame = 0; frame < 200 && !task.IsCompleted(); ++frame) app.Step();
        return task;
    }

    std::shared_ptr<WorldResource> Load(LocalityType locality, std::string id = {}) {
        kinds.clear();
        network->Sent.clear();
        return Finish(worlds.LoadAsync(locality, {std::move(id)}, this)).Result();
    }

    const std::string bundle = BundleFormat::Write({"deep-shaft", {{"templates/Mines/DeepShaft.json", "{}"}}});
    TemporaryFolder folder;
    std::shared_ptr<FakeWebTransport> network = std::make_shared<FakeWebTransport>();
    std::set<ResourceType> kinds;
};

TEST_F(WorldLoaders, HomeIsBuiltIn) {
    const auto home = Load(LocalityType::Home);
    // Disposed before its template is read: a built-in template outlasts its resource, while a
    // bundle is unloaded with it.
    home->Dispose();
    EXPECT_TRUE(home->Template());
    EXPECT_THAT(kinds, ElementsAre(ResourceType::Asset));

    app.Instance<PlatformFacts>().IsEditor = true;
    EXPECT_THAT([&] { Load(LocalityType::Mines, "Lost"); },
                ThrowsMessage<Error>(HasSubstr("World resource Lost not found.")));
}

TEST_F(WorldLoaders, ABundleIsDownloadedOnceAndUnloadedWithItsResource) {
    network->Serve(Address, bundle);
    const auto shaft = Load(LocalityType::Mines, "DeepShaft");
    EXPECT_TRUE(shaft->Template());
    EXPECT_THAT(Map(network->Sent, &WebMessage::Verb), ElementsAre("HEAD", "GET"));
    shaft->Dispose();
    EXPECT_THAT(AssetBundle::GetAllLoaded(), IsEmpty());

    EXPECT_TRUE(Load(LocalityType::Mines, "DeepShaft")->Template());
    // The bundle was unloaded from memory but its download was kept, so the second load sends not
    // even a HEAD.
    EXPECT_THAT(network->Sent, IsEmpty());
    EXPECT_THAT(kinds, Not(testing::Contains(ResourceType::Remote)));
}

TEST_F(WorldLoaders, ARequestIsMadeThreeTimes) {
    EXPECT_THROW(Load(LocalityType::Varada), Pluvo::HttpException);
    // No answer is set up for this address, so each try fails, and the last failure reaches the
    // caller. With no id given, the file is named after the locality.
    EXPECT_THAT(Map(network->Sent, &WebMessage::Url),
                AllOf(SizeIs(3), Each(EndsWith("/0.16.2/varada.android-bundle"))));
}

TEST_F(WorldLoaders, AConfiguredIdCannotLeaveItsFolder) {
    // The last id is ../Home in percent encoding and is refused like the plain form. ArgumentError
    // tells a refused id from a resource that was looked for and not found.
    for (const char* id : {"../Home", "a/b", "a\\b", "..", "%2e%2e%2fHome"}) {
        EXPECT_THROW(Load(LocalityType::Mines, id), ArgumentError) << id;
    }
}

TEST_F(WorldLoaders, TheStreamingLoaderReadsTheAssets) {
    std::filesystem::create_directory(folder / "worlds");
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // loader opens it.
    std::ofstream(folder / "worlds/deep-shaft.android-bundle") << bundle;
    StreamingWorldLoader loader{logger};
    EXPECT_TRUE(Finish(loader.LoadAsync(LocalityType::Mines, {"DeepShaft"}, nullptr)).Result()->Template());
}

TEST(LoadingText, ShowsMegabytesOnlyForADownload) {
    // A megabyte is a million bytes here: half of 2,500,000 gives 1.25 MB. The 12.5% below is
    // shown as 12%, not rounded up to 13%.
    EXPECT_EQ((FluentProgressArgs{ResourceType::Remote, "", 2'500'000}.AsSliderString({0.5f})), "1.25 MB/2.5 MB (50%)");
    EXPECT_EQ((FluentProgressArgs{ResourceType::Asset}.AsSliderString({0.125f})), "12%");
}

}  // namespace
}  // namespace Borea
