/*
 * Cooks world templates with the bundles step alone, then reads the results back through
 * BundleFormat. One test follows the templates into a bundle and its manifest, the other into a
 * refused cook.
 */
#include "base/RecordJson.h"
#include "engine/scene/bundles/AssetBundleManifest.h"
#include "engine/scene/bundles/BundleFormat.h"
#include "tools/ContentProject.h"

namespace Tools {

using CookingBundles = ContentProject;
using namespace testing;

TEST_F(CookingBundles, PacksEachLocalityButHomeWithItsParts) {
    // Five templates give two bundles: both Home files are left out, Hall joins its parent
    // RobbersCave, and ForestSteams2 stands alone.
    for (const std::string path : {"Localities/Home", "Localities/Home/Town", "Localities/RobbersCave",
                                   "Localities/RobbersCave/Hall", "ForestSteams/ForestSteams2"}) {
        Write("content/templates/Worlds-Stripped/" + path + ".json", "{ /* empty */ }");
    }
    CookWith({"bundles"});

    const std::string cave = Asset("worlds/robbers-cave.android-bundle");
    EXPECT_THAT(Engine::BundleFormat::Read(cave).Assets,
                ElementsAre(Pair("templates/Worlds-Stripped/Localities/RobbersCave.json", "{}"),
                            Key("templates/Worlds-Stripped/Localities/RobbersCave/Hall.json")));

    // The manifest is itself a bundle, with its JSON held as an asset.
    const auto listing = Engine::BundleFormat::Read(Asset("worlds/manifest.android-bundle"));
    const auto manifest = Base::FromJson<Engine::AssetBundleManifest>(listing.Assets.at("assetbundlemanifest"));
    ASSERT_THAT(manifest->Bundles, SizeIs(2));
    EXPECT_EQ(manifest->Bundles[0].Name, "forest-steams-2");
    // The sum is taken over the whole bundle file as it lies on disk.
    EXPECT_EQ(manifest->Bundles[1].Crc, Engine::BundleFormat::CrcOf(cave));
}

TEST_F(CookingBundles, RefusesTwoLocalitiesWithOneName) {
    // The folders differ, but the bundle's name comes from the last part of the path.
    Write("content/templates/Worlds-Stripped/Mines/First.json", "{}");
    Write("content/templates/Worlds-Stripped/MountainPass/First.json", "{}");
    EXPECT_THAT(ProblemsOf({"bundles"}), HasSubstr("would both become worlds/first.android-bundle"));
}

}  // namespace Tools
