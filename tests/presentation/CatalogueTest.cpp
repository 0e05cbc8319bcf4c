/*
 * Tests how pictures and templates are found by name, and what comes back when the exact one is
 * missing. The first test gives the catalogue a handful of files of its own, while the second asks
 * the services of a running stage game, where the fallback differs from method to method.
 */
#include "StageFixture.h"
#include "presentation/catalogues/AssetCatalogue.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "presentation/catalogues/SharedAssetsService.h"

namespace Borea {
namespace {

using testing::ElementsAre;

TEST(AssetCatalogue, ALevelHasItsOwnIconOrElseTheHighest) {
    const Application app{std::make_shared<MemoryAssets>(MemoryAssets::Contents{{"sprites/Fire-1.png", ""},
                                                                                {"sprites/Fire-2.png", ""},
                                                                                {"sprites/Fire-10.png", ""},
                                                                                {"sprites/Fire-2-broken.png", ""},
                                                                                {"sprites/Fireplace.png", ""}})};
    // Level 9 has no icon, so it gets the highest, 10. Highest goes by number: as text, "Fire-2"
    // would come after "Fire-10". Neither "Fire-2-broken" nor "Fireplace" counts as a level of
    // Fire.
    const std::pair<int, const char*> cases[] = {
        {0, "Fire-10"}, {1, "Fire-1"}, {2, "Fire-2"}, {9, "Fire-10"}, {12, "Fire-10"}};
    for (const auto& [level, name] : cases) EXPECT_EQ(AssetCatalogue::Current().SpriteOfLevel("Fire", level), name);
    // A name without numbered icons gives its plain icon at whatever level.
    EXPECT_EQ(AssetCatalogue::Current().SpriteOfLevel("Fireplace", 3), "Fireplace");
    EXPECT_EQ(AssetCatalogue::Current().SpriteOfLevel("Smithy", 1), "");
}

using Catalogues = StageFixture;

TEST_F(Catalogues, FindTheGamesAssetsByNameAndFallBack) {
    // Added before the start and out of order, so that the sorted result below cannot come from
    // the order of adding.
    for (const char* path : {"Settlers/None-10", "Settlers/None", "Settlers/None-2", "Sources/Default"}) {
        _options.Assets[Format("templates/{0}.json", path)] = "{}";
    }
    Start();
    const auto& assets = _game->Resolve<IAssetsService>();
    EXPECT_EQ(assets.UpgradeIcon(UpgradeType::Pickaxe, 2).Name(), "tools/Pickaxe-2");
    // Level 0 means the plain icon here, whereas SpriteOfLevel answers 0 with the highest.
    EXPECT_EQ(assets.ToolIcon(ToolType::Pickaxe, 0).Name(), "tools/Pickaxe");
    EXPECT_EQ(assets.ToolIcon(ToolType::Pickaxe, 1).Name(), "tools/Pickaxe-1");
    EXPECT_EQ(assets.ToolIcon(ToolType::Pickaxe, 7).Name(), "tools/Pickaxe-5");
    EXPECT_EQ(assets.BuildingRepairIcon(BuildingType::Dormitory, 1).Name(), "buildings/Dormitory-1-broken");
    EXPECT_EQ(assets.BuildingRepairIcon(BuildingType::None, 1), assets.FallbackIcon());
    // Names are matched without regard to case.
    EXPECT_EQ(assets.HurdleIcon("CHEST").Name(), "hurdles/chest");
    EXPECT_FALSE(assets.HurdleIcon("nothing"));
    EXPECT_FALSE(assets.NpcIcon("nobody", NpcType::Smith));
    EXPECT_EQ(assets.NpcIcon("rope-weaver", NpcType::None).Name(), "portraits/rope-weaver");
    EXPECT_FALSE(assets.NpcIcon("nobody", NpcType::None));
    EXPECT_EQ(assets.NpcSickIcon(SickType::None), assets.NpcIcon("", NpcType::None));
    // The plain template comes first, then the numbered ones by number, 2 before 10.
    EXPECT_THAT(Map(assets.NpcObjects(NpcType::None), &Template::Path),
                ElementsAre("Settlers/None", "Settlers/None-2", "Settlers/None-10"));

    const auto& collectables = _game->Resolve<ICollectablesService>();
    EXPECT_EQ(collectables.FindObject(CollectableType::GoldOre).Path(), "Items/GoldOre");
    EXPECT_FALSE(collectables.FindObject(CollectableType::None));
    // A source falls back to the default template, while an object, just above, comes back empty.
    EXPECT_EQ(collectables.FindSource(CollectableType::None).Path(), "Sources/Default");
    EXPECT_EQ(collectables.FindShopSprite(CollectableType::Hard, 1).Name(), "shop/Hard-1");
    // Shop pictures have no fallback to the highest number: a missing one is empty.
    EXPECT_FALSE(collectables.FindShopSprite(CollectableType::Hard, 6));
    EXPECT_EQ(collectables.FindShopSprite(CollectableType::Fossil, 1).Name(), "shop/Fossil-1");
    EXPECT_FALSE(collectables.FindShopSprite(CollectableType::Teapot, 0));
    EXPECT_EQ(collectables.FindOfferObject(CollectableType::GoldOre).Path(), "OfferItems/GoldOre");
    EXPECT_FALSE(collectables.FindOfferObject(CollectableType::Teapot));
}

}  // namespace
}  // namespace Borea
