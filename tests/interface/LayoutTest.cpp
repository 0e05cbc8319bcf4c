/*
 * Checks where rectangles end up, in pixels from the lower left corner, and how canvases, columns,
 * rows, grids and texts respond to change. Tests build a layout from JSON, alter the display, the
 * tree or a text, and then read PixelsOf or the size in canvas units. Some readings follow a
 * change without a Step, and so demand that the new value is there at once.
 */
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceTweens.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/LayoutQueue.h"
#include "interface/InterfaceFixture.h"

namespace Engine {
namespace {

using Layout = InterfaceFixture;

TEST_F(Layout, AnchorsAndInsetsPlaceRectangles) {
    // Pixels are half the units. Four insets go left, top, right, bottom: 20, 40, 60, 80 leave x
    // 10 to 510 and y 40 to 940. Two go sideways, then up and down. An anchor also sets the pivot,
    // so top_right with an inset of 20 ends 10 pixels short of both edges.
    const std::pair<const char*, Rect> cases[] = {
        {R"({})", {0, 0, 540, 960}},
        {R"({"inset": [20, 40, 60, 80]})", {10, 40, 500, 900}},
        {R"({"size": [200, 100], "at": [20, 0]})", {230, 455, 100, 50}},
        {R"({"anchor": "top_right", "size": 100, "inset": 20})", {480, 900, 50, 50}},
        {R"({"anchor": "fill_bottom", "size": 100, "inset": [20, 40]})", {10, 20, 520, 50}},
        {R"({"anchor": "fill_right", "size": 100})", {490, 0, 50, 960}},
        {R"({"min": [0.5, 0], "max": [1, 0.25], "pivot": 0})", {270, 0, 270, 240}},
    };
    for (const auto& [fields, pixels] : cases) {
        const auto top = ShowOnCanvas(fmt::format(R"({{"children": [{{"name": "It", "Rect": {}}}]}})", fields));
        EXPECT_THAT(PixelsOf("It"), IsAbout(pixels)) << fields;
        // Must be gone at once, because the next case shows another "It" and looks it up by that
        // name.
        top->DestroyImmediate();
    }
}

TEST_F(Layout, CanvasFollowsTheWindowAndStaysAPortraitColumn) {
    ShowOnCanvas(R"({"name": "Safe", "ScreenArea": {}}, {"template": "Kit/Shade"})");
    Display().SetSize({1920, 960});
    Display().SetSafeArea(Rect{0, 0, 1920, 900});
    Step();
    // The column is at most three quarters as wide as it is high: 960 gives 720, centred at 600.
    // The shade reaches past it to the whole window.
    EXPECT_THAT(PixelsOf("Test"), IsAbout(Rect{600, 0, 720, 960}));
    EXPECT_THAT(PixelsOf("Safe"), IsAbout(Rect{600, 0, 720, 900}));
    EXPECT_THAT(PixelsOf("Shade"), IsAbout(Rect{0, 0, 1920, 960}));

    Display().SetSize({360, 840});
    Step();
    // In a narrow window the width stays 1080 units and the height grows; a match of 1 holds the
    // height at 1920 instead.
    EXPECT_NEAR(Get("Test").Width(), 1080, 0.01);
    Get<Canvas>("Test").SetMatch(1);
    EXPECT_NEAR(Get("Test").Height(), 1920, 0.01);
}

TEST_F(Layout, ScreenCanvasIgnoresTheFigureItHangsOn) {
    const auto settler = Show(R"({"position": [5, 0, 9], "rotation": 70, "scale": 2, "children": [
        {"Canvas": {}, "children": [{"name": "Bubble", "Rect": {"size": 100}}]}]})");
    settler->SetPosition({-3, 1, 4});
    Get("Bubble").Owner().SetPosition({100, 200, 0});
    Step();
    EXPECT_THAT(PixelsOf("Bubble"), IsAbout(Rect{75, 175, 50, 50}));
    // The position was set in pixels, so the offset from the centre is (100 - 270) * 2 = -340 and
    // (200 - 480) * 2 = -560, whatever the settler's turn and scale.
    EXPECT_EQ(Get("Bubble").AnchoredPosition(), (Vector2{-340, -560}));
}

TEST_F(Layout, ReparentingKeepsThePlaceThatWasAskedFor) {
    ShowOnCanvas(R"({"name": "From", "Rect": {"anchor": "top", "size": 400}, "children": [
                       {"name": "Coin", "Rect": {"anchor": "left", "size": 40}}]},
                    {"name": "To", "Rect": {"anchor": "bottom_right", "size": 200}})");
    const Rect before = PixelsOf("Coin");
    Get("Coin").Owner().SetParent(Get("To").Owner());
    // The new parent has another size and corner, so the offset has to be worked out anew for the
    // pixels to stay.
    EXPECT_THAT(PixelsOf("Coin"), IsAbout(before));
}

TEST_F(Layout, ColumnFollowsItsChildrenAndRestsOtherwise) {
    ShowOnCanvas(R"({"name": "Column", "Rect": {"anchor": "top", "size": [400, 0]},
        "VerticalLayout": {"padding": 20, "spacing": 10, "fit": "height"}, "children": [
          {"name": "A", "Rect": {"size": 100}},
          {"name": "B", "Rect": {"anchor": "fill_width", "size": 60}},
          {"name": "Loose", "Rect": {"size": 500, "free": true}}]})");
    // 20 + 100 + 10 + 60 + 20 = 210; Loose is free and takes no room.
    EXPECT_EQ(Get("Column").Height(), 210);
    EXPECT_THAT(PixelsOf("B"), IsAbout(Rect{180, 865, 180, 30}));

    // A column at rest must not be rebuilt every frame.
    const int rebuilds = LayoutQueue::Current().RebuildCount();
    Step(10);
    EXPECT_EQ(LayoutQueue::Current().RebuildCount(), rebuilds);

    Get("B").Owner().SetSiblingIndex(0);
    Get("Column").RebuildLayout();
    EXPECT_THAT(PixelsOf("B"), IsAbout(Rect{180, 920, 180, 30}));

    Tweens::SizeDelta(Get("A"), {100, 300}, 0.1f);
    Step(10);
    // 20 + 60 + 10 + 300 + 20 = 410. With A gone, no spacing is left either: 20 + 60 + 20 = 100.
    EXPECT_EQ(Get("Column").Height(), 410);
    Get("A").Owner().Destroy();
    Step();
    EXPECT_EQ(Get("Column").Height(), 100);
}

TEST_F(Layout, RowSharesSpareRoomAndGridWraps) {
    ShowOnCanvas(R"({"Rect": {"size": [700, 100]}, "HorizontalLayout": {}, "children": [
          {"Rect": {"size": 100}}, {"name": "One", "Rect": {}}, {"name": "Two", "Rect": {"flex": 2}}]},
        {"name": "Grid", "Rect": {"anchor": "top_left", "size": 220},
         "GridLayout": {"cell": 100, "spacing": 20, "fit": "height"}, "children": [{}, {}, {"name": "Third"}]})");
    // The fixed child takes 100 of 700, and the other 600 are shared 1 to 2, as a missing flex
    // counts as 1.
    EXPECT_EQ(Get("One").Size(), (Vector2{200, 100}));
    EXPECT_EQ(Get("Two").Size(), (Vector2{400, 100}));
    EXPECT_EQ(Get("Grid").Height(), 220);
    // Two cells and their gap fill the 220 units, so the third wraps, and it is centred in its
    // row: (220 - 100) / 2 = 60 units, or 30 pixels.
    EXPECT_THAT(PixelsOf("Third"), IsAbout(Rect{30, 850, 50, 50}));
}

// A long body grows its panel; a long label shrinks to one line inside its button.
TEST_F(Layout, LongTextGrowsItsPanelAndStaysInsideItsButton) {
    ShowOnCanvas(R"({"template": "Kit/Panel", "children": [{"template": "Kit/Body"}, {"template": "Kit/PayButton"}]})");
    const float before = Get("Panel").Height();
    Get<Text>("Body").SetText("The settlers are cold and hungry, and the fire has almost gone out for the night.");
    Get<Text>("PayButton/Label").SetText("SOFORT FERTIG");
    Step();
    EXPECT_GT(Get("Panel").Height(), before + 80);
    EXPECT_LT(PixelsOf("PayButton/Label").Max().X, PixelsOf("PayButton").Max().X);
    // A label that wrapped could also stay inside the button, so the line count is what proves
    // that it shrank.
    EXPECT_EQ(Get<Text>("PayButton/Label").ShownLines().size(), 1U);
    EXPECT_THAT(TextFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace Engine
