#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/ui/layout/KeepClear.h"
#include "engine/ui/layout/KeptClearFigure.h"
#include "engine/ui/layout/LayoutQueue.h"
#include "interface/InterfaceFixture.h"

#include <random>

namespace Engine {
namespace {

using KeepClearing = InterfaceFixture;

MATCHER_P(IsNear, expected, "") {
    *result_listener << fmt::format("which is {} {}", arg.X, arg.Y);
    return Distance(arg, expected) < 0.05f;
}

TEST(ClearingShift, TakesTheShortestWayOutOfWhatIsTakenAndStaysInTheRoom) {
    const Rect room{0, 0, 540, 960};
    const Rect questCard{10, 700, 250, 200};
    const Rect money{380, 880, 150, 60};
    struct Case {
        const char* Name;
        Rect Piece;
        std::vector<Rect> Taken;
        Vector2 Shift;
        Vector2 Previous = {};
    };
    const Case cases[] = {
        {"clear already", {300, 300, 200, 100}, {questCard, money}, {0, 0}},
        {"its top under the card slides down", {100, 650, 200, 80}, {questCard}, {0, -30}},
        {"its side under the card slides aside", {240, 600, 200, 300}, {questCard}, {20, 0}},
        {"past the right edge comes back in", {440, 300, 200, 80}, {}, {-100, 0}},
        {"above the top comes down, and aside from the card", {100, 900, 200, 100}, {questCard}, {160, -40}},
        {"between two cards it goes where there is room",
         {200, 600, 160, 150},
         {questCard, Rect{370, 600, 160, 300}},
         {0, -50}},
        {"as far either way, it goes the way it went before",
         {100, 400, 100, 100},
         {Rect{140, 0, 20, 960}},
         {60, 0},
         {50, 0}},
        {"as far either way, the other way too", {100, 400, 100, 100}, {Rect{140, 0, 20, 960}}, {-60, 0}, {-50, 0}},
    };
    for (const Case& each : cases) {
        EXPECT_THAT(ClearingShift(each.Piece, each.Taken, room, each.Previous), IsNear(each.Shift)) << each.Name;
    }
}

TEST(ClearingShift, WithNoWayOutItOnlyKeepsInTheRoom) {
    const Rect room{0, 0, 540, 960};
    EXPECT_THAT(ClearingShift({-50, 100, 100, 100}, {room}, room), IsNear(Vector2{50, 0}));
    // Wider than the room: its middle stays in it.
    const Vector2 wide = ClearingShift({-400, 100, 1000, 100}, {}, room);
    EXPECT_GE(-400 + wide.X + 1000, 270);
    EXPECT_LE(-400 + wide.X, 270);
}

// Every candidate, tried against everything taken: the cheapest free one, the first found of those that cost the
// same.
Vector2 ShiftTryingEveryCandidate(const Rect& piece, const std::vector<Rect>& taken, const Rect& room,
                                  Vector2 previous) {
    const ClearingCandidates shifts = ClearingCandidates::Of(piece, taken, room);
    const auto isFree = [&](Vector2 shift) {
        const Rect moved{piece.X + shift.X, piece.Y + shift.Y, piece.Width, piece.Height};
        return std::ranges::none_of(taken, [&](const Rect& rect) {
            const float width = std::min(moved.Max().X, rect.Max().X) - std::max(moved.X, rect.X);
            const float height = std::min(moved.Max().Y, rect.Max().Y) - std::max(moved.Y, rect.Y);
            return width > 0.5f && height > 0.5f;
        });
    };
    const auto cost = [&](Vector2 shift) {
        return std::abs(shift.X) + std::abs(shift.Y) +
               0.25f * (std::abs(shift.X - previous.X) + std::abs(shift.Y - previous.Y));
    };
    std::optional<Vector2> best;
    for (const float x : shifts.Xs) {
        for (const float y : shifts.Ys) {
            if (x < shifts.LeastX || x > shifts.MostX || y < shifts.LeastY || y > shifts.MostY) continue;
            if (isFree({x, y}) && (!best || cost({x, y}) < cost(*best))) best = Vector2{x, y};
        }
    }
    return best.value_or(shifts.InRoom());
}

TEST(ClearingShift, FindsWhatTryingEveryCandidateFindsAmongAHudOfManyPieces) {
    const Rect room{8, 8, 524, 944};
    std::mt19937 random(7);
    const auto between = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    for (int round = 0; round < 300; ++round) {
        // A HUD's cards, counters and texts, some of them on whole pixels side by side, as a layout puts them.
        std::vector<Rect> taken;
        const int count = round % 3 == 0 ? 40 : round % 10;
        for (int i = 0; i < count; ++i) {
            const bool onGrid = i % 2 == 0;
            const float x = onGrid ? std::round(between(0, 10)) * 50 : between(-40, 540);
            const float y = onGrid ? std::round(between(0, 18)) * 50 : between(-40, 960);
            taken.push_back({x, y, onGrid ? 50.f : between(10, 200), onGrid ? 50.f : between(10, 120)});
        }
        const Rect piece{between(-100, 500), between(-100, 900), between(20, 300), between(20, 200)};
        const Vector2 previous = round % 4 == 0 ? Vector2{} : Vector2{between(-80, 80), between(-80, 80)};
        const Vector2 expected = ShiftTryingEveryCandidate(piece, taken, room, previous);
        const Vector2 found = ClearingShift(piece, taken, room, previous);
        EXPECT_EQ(found.X, expected.X) << "round " << round;
        EXPECT_EQ(found.Y, expected.Y) << "round " << round;
    }
}

TEST_F(KeepClearing, APieceOverTheWorldSlidesOutFromUnderTheHudAndComesBackWhenItCan) {
    // A card at the top left of a HUD, and a floating button that a follower puts under it.
    Show(R"({"Canvas": {}, "KeptClear": {}, "children": [
        {"name": "Card", "Rect": {"anchor": "top_left", "size": [400, 300], "inset": [20, 20]}, "Image": {"color": "white"}}]})");
    const auto floating = Show(R"({"Canvas": {"order": -100}, "children": [
        {"name": "Talk", "Rect": {"size": [200, 100]}, "KeepClear": {"gap": 0}, "Image": {"color": "white"}}]})");
    SceneObject& talk = *FindAll("Talk").at(0);
    const Rect card = PixelsOf("Card");

    talk.SetPosition({card.X + 60, card.Y + 10, 0});
    Step();
    const Rect moved = PixelsOf("Talk");
    EXPECT_NEAR(moved.Max().Y, card.Y, 0.05) << "slid down, the shortest way out";
    EXPECT_NEAR(moved.X, card.X + 10, 0.05) << "and not aside";

    // What put it there keeps its say: once it is clear of the card, it stands where it was put.
    talk.SetPosition({270, 300, 0});
    Step();
    EXPECT_THAT(PixelsOf("Talk"), IsAbout(Rect{220, 275, 100, 50}));
    floating->DestroyImmediate();
}

TEST_F(KeepClearing, APieceThatTakesNoTapIsAllItsPicturesAndOneThatDoesItsButtons) {
    Show(R"({"Canvas": {}, "KeptClear": {}, "children": [
        {"name": "Card", "Rect": {"anchor": "top_left", "size": [400, 300], "inset": [20, 20]}, "Image": {"color": "white"}}]})");
    // A badge whose pictures let the pointer through, and a button with a glow wider than itself.
    const auto floating = Show(R"({"Canvas": {"order": -100}, "children": [
        {"name": "Badge", "Rect": {"size": [200, 100]}, "KeepClear": {"gap": 0}, "Image": {"color": "white", "blocks": false}},
        {"name": "Button", "Rect": {"size": [100, 100]}, "KeepClear": {"gap": 0}, "Image": {"color": "white"}, "children": [
          {"name": "Glow", "Rect": {"size": [300, 300]}, "Image": {"color": "white", "blocks": false}}]}]})");
    const Rect card = PixelsOf("Card");
    FindAll("Badge").at(0)->SetPosition({card.X + 60, card.Y + 10, 0});
    FindAll("Button").at(0)->SetPosition({300, 400, 0});
    Step();
    EXPECT_FALSE(ScreenGeometry::Overlaps(PixelsOf("Badge"), card, ScreenGeometry::PlacedEdgeSlack))
        << "the badge slid off the card";
    EXPECT_THAT(PixelsOf("Button"), IsAbout(Rect{275, 375, 50, 50})) << "the glow keeps nothing off";
    floating->DestroyImmediate();
}

// A bubble that takes taps is its button and texts, the card they lie on, and the tail that hangs from the card: what
// else floats over the world keeps off all of it. The HUD is drawn over the bubble, so its card may pass under the HUD
// where its button does not; and light on the HUD, rays behind a medal, is seen through.
TEST_F(KeepClearing, ABubbleIsItsCardAndItsTailToOthersAndItsButtonToTheHud) {
    // On the 540x960 screen: a card at the top left, rays at the right, half way up.
    Show(R"({"Canvas": {}, "KeptClear": {}, "children": [
        {"name": "Card", "Rect": {"anchor": "top_left", "size": [400, 300], "inset": [20, 20]}, "Image": {"color": "white"}},
        {"name": "Rays", "Rect": {"anchor": "right", "size": [400, 400]}, "Image": {"color": "white", "blocks": false},
         "SeenThrough": {}}]})");
    // A card of 150x100 pixels that lets taps through, a button of 50x30 pixels in its middle, and a tail that hangs
    // 7.5 pixels below it; and a label of 40x20 pixels that takes no taps.
    const auto floating = Show(R"({"Canvas": {"order": -100}, "children": [
        {"name": "Bubble", "Rect": {"size": [300, 200]}, "KeepClear": {"gap": 0}, "Image": {"color": "white", "blocks": false},
         "children": [
          {"name": "Button", "Rect": {"size": [100, 60]}, "Image": {"color": "white"}},
          {"name": "Tail", "Rect": {"anchor": "bottom", "size": [40, 30], "at": [0, -15]}, "Image": {"color": "white", "blocks": false}}]},
        {"name": "Label", "Rect": {"size": [80, 40]}, "KeepClear": {"gap": 0}, "Image": {"color": "white", "blocks": false}}]})");
    SceneObject& bubble = *FindAll("Bubble").at(0);
    SceneObject& label = *FindAll("Label").at(0);
    const Rect card = PixelsOf("Card"), rays = PixelsOf("Rays");
    const Vector2 middle{200, 400};
    bubble.SetPosition({middle.X, middle.Y, 0});

    // The label over the bubble's card, 10 pixels from its top edge, clear of its button; then over its tail alone.
    label.SetPosition({middle.X + 40, middle.Y + 50, 0});
    Step();
    const Rect atRest{middle.X - 75, middle.Y - 50, 150, 100};
    ASSERT_THAT(PixelsOf("Bubble"), IsAbout(atRest)) << "the bubble moved";
    EXPECT_NEAR(PixelsOf("Label").Y, atRest.Max().Y, 0.05) << "the label slid up off the bubble's card";
    const Rect tail = PixelsOf("Bubble/Tail");
    label.SetPosition({tail.Center().X, tail.Y - 5, 0});
    Step();
    EXPECT_NEAR(PixelsOf("Label").Max().Y, tail.Y, 0.05) << "the label slid down off the bubble's tail";
    label.SetPosition({40, 40, 0});

    // The bubble's card 10 pixels under the card of the HUD, its button clear of it.
    bubble.SetPosition({card.Center().X, card.Y - 40, 0});
    Step();
    EXPECT_THAT(PixelsOf("Bubble"), IsAbout(Rect{card.Center().X - 75, card.Y - 90, 150, 100}))
        << "the HUD's card moved it";

    // In the middle of the rays.
    bubble.SetPosition({rays.Center().X, rays.Center().Y, 0});
    Step();
    EXPECT_THAT(PixelsOf("Bubble"), IsAbout(Rect{rays.Center().X - 75, rays.Center().Y - 50, 150, 100}))
        << "the rays moved it";
    floating->DestroyImmediate();
}

TEST_F(KeepClearing, WhatLetsEveryTapThroughOnAHudMovesNothing) {
    // The frost on a corner of a HUD, beside a card.
    Show(R"({"Canvas": {}, "KeptClear": {}, "children": [
        {"name": "Frost", "Rect": {"anchor": "top_left", "size": [400, 300]}, "CanvasGroup": {"blocks": false},
         "Image": {"color": "white"}},
        {"name": "Card", "Rect": {"anchor": "top_right", "size": [200, 200], "inset": [20, 20]}, "Image": {"color": "white"}}]})");
    const auto floating = Show(R"({"Canvas": {"order": -100}, "children": [
        {"name": "Talk", "Rect": {"size": [200, 100]}, "KeepClear": {"gap": 0}, "Image": {"color": "white"}}]})");
    SceneObject& talk = *FindAll("Talk").at(0);
    talk.SetPosition({100, 900, 0});
    Step();
    EXPECT_THAT(PixelsOf("Talk"), IsAbout(Rect{50, 875, 100, 50})) << "left over the frost";
    const Rect card = PixelsOf("Card");
    talk.SetPosition({card.Center().X, card.Center().Y, 0});
    Step();
    EXPECT_FALSE(ScreenGeometry::Overlaps(PixelsOf("Talk"), card, ScreenGeometry::PlacedEdgeSlack))
        << "but not over the card";
    floating->DestroyImmediate();
}

TEST_F(KeepClearing, APieceThatYieldsSlidesOnlyALittleAndOtherwiseGivesWay) {
    Show(R"({"Canvas": {}, "KeptClear": {}, "children": [
        {"name": "Card", "Rect": {"anchor": "top_left", "size": [400, 300], "inset": [20, 20]}, "Image": {"color": "white"}}]})");
    const Rect card = PixelsOf("Card");
    // Two numbers of 60x30 pixels on a card of 200x150: one that only reaches over the card's lower edge, one in the
    // middle of the card, 90 pixels from the nearest way out.
    const auto floating = Show(R"({"Canvas": {"order": -100}, "children": [
        {"name": "Near", "Rect": {"size": [120, 60]}, "KeepClear": {"gap": 0, "yields": true}, "Image": {"color": "white"}},
        {"name": "Deep", "Rect": {"size": [120, 60]}, "KeepClear": {"gap": 0, "yields": true}, "Image": {"color": "white"}}]})");
    SceneObject& deep = *FindAll("Deep").at(0);
    const KeepClear& yielding = *deep.GetComponent<KeepClear>();
    FindAll("Near").at(0)->SetPosition({card.Center().X, card.Y + 5, 0});
    deep.SetPosition({card.Center().X, card.Center().Y, 0});
    Step();
    EXPECT_NEAR(PixelsOf("Near").Max().Y, card.Y, 0.05) << "slid down off the card";
    EXPECT_FALSE(Get<KeepClear>("Near").GaveWay());
    EXPECT_TRUE(yielding.GaveWay()) << "the way out is longer than itself";
    EXPECT_FALSE(deep.ActiveSelf()) << "and it is not shown";
    Step();
    EXPECT_FALSE(deep.ActiveSelf()) << "nor shown again";
    floating->DestroyImmediate();
}

TEST_F(KeepClearing, APieceThatWaitsStepsOffTheScreenWhileNoPlaceIsNearAndComesBack) {
    Show(R"({"Canvas": {}, "KeptClear": {}, "children": [
        {"name": "Card", "Rect": {"anchor": "top_left", "size": [400, 300], "inset": [20, 20]}, "Image": {"color": "white"}}]})");
    const Rect card = PixelsOf("Card");
    // A panel of 60x30 pixels in the middle of a card of 200x150, 90 pixels from the nearest way out.
    const auto floating = Show(R"({"Canvas": {"order": -100}, "children": [
        {"name": "Panel", "Rect": {"size": [120, 60]}, "KeepClear": {"gap": 0, "waits": true}, "Image": {"color": "white"}}]})");
    SceneObject& panel = *FindAll("Panel").at(0);
    panel.SetPosition({card.Center().X, card.Center().Y, 0});
    Step();
    EXPECT_FALSE(ScreenGeometry::Overlaps(PixelsOf("Panel"), Canvas::Column(), 0)) << "it stayed on the screen";
    EXPECT_FALSE(Get<KeepClear>("Panel").GaveWay());
    Step(3);
    EXPECT_FALSE(ScreenGeometry::Overlaps(PixelsOf("Panel"), Canvas::Column(), 0)) << "it came back with no room";

    FindAll("Card").at(0)->SetActive(false);
    Step();
    EXPECT_THAT(PixelsOf("Panel"), IsAbout(Rect{card.Center().X - 30, card.Center().Y - 15, 60, 30}))
        << "it did not come back where it was put";
    floating->DestroyImmediate();
}

TEST_F(KeepClearing, APieceAtTheScreensEdgeComesWhollyInsideOrGoesWhollyOut) {
    const auto floating = Show(R"({"Canvas": {"order": -100}, "children": [
        {"name": "Label", "Rect": {"size": [200, 100]}, "KeepClear": {"gap": 0}, "Image": {"color": "white"}}]})");
    SceneObject& label = *FindAll("Label").at(0);
    // On the 540x960 screen, a piece of 100x50 pixels.
    const struct {
        const char* Name;
        Vector3 At;
        Rect Expected;
    } cases[] = {
        {"its middle inside, past the right edge: brought in", {520, 300, 0}, {440, 275, 100, 50}},
        {"its middle inside, past the top: brought down", {200, 950, 0}, {150, 910, 100, 50}},
        {"its middle past the left edge: wholly out", {-10, 300, 0}, {-100, 275, 100, 50}},
        {"its middle past the bottom: wholly out", {200, -5, 0}, {150, -50, 100, 50}},
    };
    for (const auto& each : cases) {
        label.SetPosition(each.At);
        Step();
        EXPECT_THAT(PixelsOf("Label"), IsAbout(each.Expected)) << each.Name;
    }
    floating->DestroyImmediate();
}

// A button that a player aims at stands clear of where a HUD's column may grow, and stays put while buttons come and
// go in it: the tap that was meant for it lands on it, never on a button that the column took in under the finger.
TEST_F(KeepClearing, AButtonAimedAtHoldsItsPlaceWhileAColumnOfTheHudChanges) {
    // On the 540x960 screen: a column at the left 150 pixels from the top, of buttons of 76x60 pixels, one shown.
    Show(R"({"Canvas": {}, "KeptClear": {}, "children": [
        {"name": "Offers", "Rect": {"anchor": "top_left", "size": [152, 0], "inset": [30, 300]}, "KeptClearColumn": {},
         "VerticalLayout": {"spacing": 26, "fit": "height"}, "children": [
          {"name": "Offer", "Rect": {"size": [152, 120]}, "Image": {"color": "white"}},
          {"name": "Offer", "active": false, "Rect": {"size": [152, 120]}, "Image": {"color": "white"}},
          {"name": "Offer", "active": false, "Rect": {"size": [152, 120]}, "Image": {"color": "white"}}]}]})");
    const auto floating = Show(R"({"Canvas": {"order": -100}, "children": [
        {"name": "Talk", "Rect": {"size": [200, 100]}, "KeepClear": {"gap": 8, "holds": true}, "Image": {"color": "white"}}]})");
    SceneObject& talk = *FindAll("Talk").at(0);
    const Rect first = PixelsOf("Offers/Offer");
    // Put below the one offer, where the next would come, half over the column.
    talk.SetPosition({first.Max().X, first.Y - 70, 0});
    Step(2);
    const Rect before = PixelsOf("Talk");
    EXPECT_GE(before.X, first.Max().X + 7.9f) << "beside the column, the gap apart, from the first";

    const auto offers = FindAll("Offers").at(0)->Children();
    for (const auto& offer : offers) offer->SetActive(true);
    Step(2);
    EXPECT_THAT(PixelsOf("Talk"), IsAbout(before)) << "it jumped when offers came";
    for (const auto& offer : offers) {
        EXPECT_FALSE(ScreenGeometry::Overlaps(PixelsOf("Talk"), offer->GetComponent<RectTransform>()->WorldRect(), 0))
            << "an offer lies under it";
    }
    offers.at(1)->SetActive(false);
    offers.at(2)->SetActive(false);
    Step(2);
    EXPECT_THAT(PixelsOf("Talk"), IsAbout(before)) << "it jumped when offers went";

    // It moves with what it floats over, and is set right again where that takes it under the column.
    talk.SetPosition(talk.Position() + Vector3{0, 40, 0});
    Step();
    EXPECT_THAT(PixelsOf("Talk"), IsAbout(Rect{before.X, before.Y + 40, before.Width, before.Height}));
    talk.SetPosition({first.Center().X, first.Center().Y, 0});
    Step();
    const Rect reach = Rect::Between({first.X, 0}, first.Max());
    EXPECT_FALSE(ScreenGeometry::Overlaps(PixelsOf("Talk"), reach, 0)) << "it lies where the column may grow";

    // At the screen's edge, below the offer, beside the column is farther from what it floats over than it is tall:
    // it stays by it, where the column may grow, off what the column shows.
    const Vector2 put{first.X + 5, first.Y - 200};
    talk.SetPosition({put.X, put.Y, 0});
    Step();
    const Rect atTheEdge = PixelsOf("Talk");
    EXPECT_LE(atTheEdge.X - put.X, atTheEdge.Height) << "it went far from what it floats over";
    EXPECT_FALSE(ScreenGeometry::Overlaps(atTheEdge, first, 0)) << "it lies over the offer";
    floating->DestroyImmediate();
}

// The character stands in the world: what floats over the world keeps off its figure where there is room to, and where
// there is none off the HUD, lies over the figure rather than over the HUD.
TEST_F(KeepClearing, APieceKeepsOffAFigureWhereItHasRoomAndOtherwiseLiesOverItRatherThanOverTheHud) {
    const auto world = Show(R"({"children": [{"position": [0, 18, -15], "rotation": [50, 0, 0], "Camera": {}},
        {"name": "Figure", "KeptClearFigure": {"radius": 0.3, "height": 1.75}},
        {"Canvas": {"order": -100}, "children": [
          {"name": "Amount", "Rect": {"size": [120, 60]}, "KeepClear": {"gap": 0}, "Image": {"color": "white"}}]}]})");
    const auto figure = Get<KeptClearFigure>("Figure").Footprint();
    ASSERT_TRUE(figure);
    SceneObject& amount = *FindAll("Amount").at(0);
    // Over its chest.
    amount.SetPosition({figure->Center().X, figure->Center().Y, 0});
    Step();
    EXPECT_FALSE(ScreenGeometry::Overlaps(PixelsOf("Amount"), *figure, ScreenGeometry::PlacedEdgeSlack))
        << "it lies over the figure";

    // Cards all round the figure, leaving a window a little larger than it: no place off the figure is off the HUD.
    const Rect window{figure->X - 40, figure->Y - 20, figure->Width + 80, figure->Height + 40};
    // Each card under a quarter of the screen, which would be a backdrop.
    const auto hud = Show(R"({"Canvas": {}, "KeptClear": {}, "children": [
        {"name": "Card", "Rect": {"size": 10}, "Image": {"color": "white"}},
        {"name": "Card", "Rect": {"size": 10}, "Image": {"color": "white"}},
        {"name": "Card", "Rect": {"size": 10}, "Image": {"color": "white"}},
        {"name": "Card", "Rect": {"size": 10}, "Image": {"color": "white"}},
        {"name": "Card", "Rect": {"size": 10}, "Image": {"color": "white"}},
        {"name": "Card", "Rect": {"size": 10}, "Image": {"color": "white"}}]})");
    const Rect cards[] = {
        Rect::Between({0, 0}, {270, window.Y}),
        Rect::Between({270, 0}, {540, window.Y}),
        Rect::Between({0, window.Max().Y}, {270, 960}),
        Rect::Between({270, window.Max().Y}, {540, 960}),
        Rect::Between({0, window.Y}, {window.X, window.Max().Y}),
        Rect::Between({window.Max().X, window.Y}, {540, window.Max().Y}),
    };
    const auto placed = FindAll("Card");
    ASSERT_EQ(placed.size(), std::size(cards));
    for (std::size_t i = 0; i < placed.size(); ++i) {
        // A canvas unit is half a pixel.
        placed[i]->GetComponent<RectTransform>()->SetSize(cards[i].Size() * 2);
        placed[i]->SetPosition({cards[i].Center().X, cards[i].Center().Y, 0});
    }
    // Put half over the card above.
    amount.SetPosition({figure->Center().X, window.Max().Y, 0});
    Step(2);
    const Rect over = PixelsOf("Amount");
    EXPECT_TRUE(ScreenGeometry::Contains(window, over, ScreenGeometry::PlacedEdgeSlack))
        << "it left the window for the HUD, at " << over.X << " " << over.Y;
    hud->DestroyImmediate();
    world->DestroyImmediate();
}

TEST_F(KeepClearing, ASettledPieceIsNotMovedAgainWhileNothingAroundItMoves) {
    // A card on the HUD, and over the world two buttons on canvases that stand in one place, with a third on the
    // screen under the card.
    Show(R"({"Canvas": {}, "KeptClear": {}, "children": [
        {"name": "Card", "Rect": {"anchor": "top_left", "size": [400, 300], "inset": [20, 20]}, "Image": {"color": "white"}}]})");
    const auto world = Show(R"({"children": [{"position": [0, 18, -15], "rotation": [50, 0, 0], "Camera": {}},
        {"name": "First", "template": "Kit/WorldCanvas", "position": [0, 1, 0], "children": [{"template": "Kit/Button"}]},
        {"name": "Second", "template": "Kit/WorldCanvas", "position": [0.5, 1, 0], "children": [{"template": "Kit/Button"}]},
        {"Canvas": {"order": -100}, "children": [
          {"name": "Talk", "Rect": {"size": [200, 100]}, "KeepClear": {"gap": 0}, "Image": {"color": "white"}}]}]})");
    const Rect card = PixelsOf("Card");
    FindAll("Talk").at(0)->SetPosition({card.X + 60, card.Y + 10, 0});
    Step(2);
    ASSERT_FALSE(ScreenGeometry::Overlaps(*Get<KeepClear>("First").Footprint(), *Get<KeepClear>("Second").Footprint(),
                                          ScreenGeometry::PlacedEdgeSlack));
    ASSERT_FALSE(ScreenGeometry::Overlaps(PixelsOf("Talk"), card, ScreenGeometry::PlacedEdgeSlack));

    const auto where = [] {
        return std::vector{FindAll("First").at(0)->Position(), FindAll("Second").at(0)->Position(),
                           FindAll("Talk").at(0)->Position()};
    };
    const std::vector settled = where();
    const int moves = KeepClear::MoveCount(), layouts = LayoutQueue::Current().RebuildCount();
    Step(30);
    EXPECT_EQ(KeepClear::MoveCount() - moves, 0) << "moves in 30 frames with nothing moving";
    EXPECT_EQ(LayoutQueue::Current().RebuildCount() - layouts, 0) << "layouts rebuilt in those frames";
    EXPECT_EQ(where(), settled);

    // Once what pushed them has gone, each slides back once, and stays.
    FindAll("Card").at(0)->SetActive(false);
    Get<KeepClear>("First").Owner().SetActive(false);
    Step();
    const int back = KeepClear::MoveCount();
    EXPECT_GT(back, moves);
    Step(10);
    EXPECT_EQ(KeepClear::MoveCount(), back);
    EXPECT_EQ(FindAll("Second").at(0)->LocalPosition(), (Vector3{0.5f, 1, 0}));
    EXPECT_THAT(PixelsOf("Talk"), IsAbout(Rect{card.X + 10, card.Y - 15, 100, 50}));
    world->DestroyImmediate();
}

}  // namespace
}  // namespace Engine
