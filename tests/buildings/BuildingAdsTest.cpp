/*
 * Walks the character up to the sawmill's giveaway in a running game and checks what the canvas
 * there offers and where a tap leads. Each case builds a Game from a Workshop, whose Config can
 * replace tuning, then restarts it with the building staffed in a chosen state and approaches the
 * spot. An offer that should appear is polled for with WaitUntil, while one that should stay away
 * gets a fixed wait before the check.
 */
#include <gmock/gmock.h>

#include "buildings/Workshop.h"
#include "support/Shots.h"

namespace Borea {
namespace {

using enum CollectableType;

/// The sawmill's giveaway stands before it.
constexpr auto Giveaway = "Sawmill/Ads/Near";

void OpenSawmill(Game& game, BuildingState state = BuildingState::Active) {
    game.RestartWith([&](World::Builder& world) { Staff(world, "sawmill", state); });
}

void Shoot(Game& game, const char* name) {
    KeepShot(game, name);
}

TEST(BuildingAds, AnOfferShowsWhileTheCharacterIsNearInTheConfiguredForm) {
    for (const bool withPopup : {true, false}) {
        // Doubled braces stand for single ones in Format and {0} is the placeholder, so the first
        // pass yields {"params": {"default": {"PurchaseResourcesWithPopup": true}}}.
        Game game{Workshop{.Config = Format(R"({{"params": {{"default": {{"PurchaseResourcesWithPopup": {0}}}}}}})",
                                            withPopup ? "true" : "false")}};
        OpenSawmill(game);
        EXPECT_FALSE(game.IsVisible("Ads/Canvas/Popup"));
        game.WalkTo(Giveaway, {.Within = 0.5f});
        game.WaitUntil([&] { return game.IsVisible(withPopup ? "Ads/Canvas/Popup" : "Ads/Canvas/Free"); }, 2);
        EXPECT_FALSE(game.IsVisible(withPopup ? "Ads/Canvas/Free" : "Ads/Canvas/Popup")) << withPopup;
        const std::string amount = withPopup ? "Ads/Canvas/Popup/Amount" : "Ads/Canvas/Free/Gift/Amount";
        EXPECT_EQ(game.TextOf(amount), "+20") << "no quest is active, so the entry that reaches furthest";
        // Each form asks for an advert or for gems, so none of it says that it is free.
        EXPECT_THAT(game.Texts("Ads/Canvas"), testing::Not(testing::Contains(testing::HasSubstr("Free")))) << withPopup;
        game.Wait(0.5);
        Shoot(game, withPopup ? "giveaway-popup.png" : "giveaway-free.png");

        // Far from the giveaway both forms have to go, whichever of them was shown.
        game.WalkTo(Vector3{6, 0, -6});
        game.WaitUntil([&] { return !game.IsVisible("Ads/Canvas/Popup") && !game.IsVisible("Ads/Canvas/Free"); }, 2);
    }
}

TEST(BuildingAds, TheGiveawayScreenSellsTheHardAmountForExactlyItsPriceAndOtherwiseLeadsToTheShop) {
    // 60 wood at 0.1 a piece cost 6.
    for (const int held : {6, 5}) {
        Game game{Workshop{}};
        game.RestartWith([&](World::Builder& world) {
            Staff(world, "sawmill");
            world.Collectables = {Collectable::Of(Hard, held)};
        });
        game.WalkTo(Giveaway, {.Within = 0.5f});
        // No Config is given here, so this relies on the popup being the default form.
        game.WaitUntil([&] { return game.IsVisible("Ads/Canvas/Popup"); }, 2);
        game.Tap("Ads/Canvas/Popup");
        game.WaitUntil([&] { return game.IsVisible("FreeCollectableOverlay/Pay"); }, 2);
        if (held == 6) Shoot(game, "giveaway-screen.png");
        // Read before paying, so that the gain of 60 is measured against whatever wood the world
        // starts with.
        const int wood = game.Held(Wood);
        game.Tap("FreeCollectableOverlay/Pay");
        if (held == 6) {
            game.WaitUntil([&] { return game.Held(Wood) == wood + 60; }, 3);
            EXPECT_EQ(game.Held(Hard), 0);
        } else {
            game.WaitUntil([&] { return game.IsVisible("ShopOverlay"); }, 3);
            EXPECT_EQ(game.Held(Hard), 5);
            EXPECT_EQ(game.Held(Wood), wood);
        }
    }
}

TEST(BuildingAds, ABrokenBuildingOffersNothing) {
    Game game{Workshop{}};
    OpenSawmill(game, BuildingState::Broken);
    game.WalkTo(Giveaway, {.Within = 0.5f});
    // Gives an offer time to show up; checking straight after the walk could pass too early.
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("Ads/Canvas/Popup"));
}

TEST(BuildingAds, ABuildingTypeWithoutAnEntryWarnsAndOffersNothing) {
    // The one entry is for a smithy, so the lookup for the sawmill finds no match.
    Game game{Workshop{.Config = R"({"collectables": {"ads": [
        {"buildingType": "smithy", "indexRange": "0-99", "collectable": "stone:8", "collectableHard": "stone:24"}]}})"}};
    OpenSawmill(game);
    game.WalkTo(Giveaway, {.Within = 0.5f});
    game.Wait(1);
    EXPECT_FALSE(game.IsVisible("Ads/Canvas/Popup"));
    EXPECT_TRUE(std::ranges::any_of(game.Warnings(), [](const std::string& line) {
        return line.find("no advert offer for the building type Sawmill") != std::string::npos;
    }));
}

}  // namespace
}  // namespace Borea
