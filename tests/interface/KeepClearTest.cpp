#include "engine/ui/layout/KeepClear.h"
#include "interface/InterfaceFixture.h"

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

}  // namespace
}  // namespace Engine
