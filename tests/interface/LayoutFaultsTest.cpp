/*
 * Shows small JSON layouts on a test canvas and compares the lines that LayoutFaults returns with
 * those expected, both for layouts that break a rule and for near misses that keep it. Objects
 * hang under one named Test, so the paths in the lines begin there. Several tests then change an
 * object found through Get and ask again, since the answer has to follow the present state. Sizes
 * are canvas units, two to a pixel of the 540x960 screen.
 */
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "inspection/ScreenRects.h"
#include "interface/InterfaceFixture.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class FaultsOfLayout : public InterfaceFixture {};

/// One layout with one fault, and the one line that says so.
struct OneFault {
    // Printed when the case fails, to tell which row of the table it was.
    const char* Rule;
    // One JSON object or several siblings parted by commas, for rules that need two widgets.
    const char* Layout;
    // Matched as a substring, so a row may leave out the start of the line or, as with the
    // countdown, where it ends.
    const char* Fault;
};

TEST_F(FaultsOfLayout, EachRuleFindsItsOwnFault) {
    const OneFault cases[] = {
        {"a text larger than its box even at its least size",
         R"({"name": "Tight", "Rect": {"size": [120, 44]}, "Text": {"text": "Snowshoemakers", "wrap": false}})",
         "Test/Tight \"Snowshoemakers\" overflows 120x44"},
        {"a character that no font has",
         R"({"name": "Odd", "Rect": {"size": [400, 60]}, "Text": {"text": "Snow \uE000"}})", ": no font has U+E000"},
        {"a countdown broken between its parts",
         R"({"name": "Timer", "Rect": {"size": [152, 80]}, "Text": {"text": "1d 23h 59min 56s", "size": 28, "minSize": 28}})",
         "Test/Timer \"1d 23h 59min 56s\" breaks its countdown after"},
        {"a text cut by the screen's edge",
         R"({"name": "Edge", "Rect": {"anchor": "left", "size": [300, 60], "at": [-100, 0]}, "Text": {"text": "Half out"}})",
         "Test/Edge \"Half out\" is cut by the screen's edge"},
        {"a text cut by a mask across the way it scrolls",
         R"({"name": "Window", "Rect": {"size": [200, 200]}, "Mask": {}, "children": [
              {"name": "Wide", "Rect": {"size": [400, 60]}, "Text": {"text": "Keep the fire burning"}}]})",
         "Test/Window/Wide \"Keep the fire burning\" is cut by Test/Window"},
        {"two texts over each other",
         R"({"name": "First", "Rect": {"size": [400, 60]}, "Text": {"text": "Keep the fire burning"}},
            {"name": "Second", "Rect": {"size": [400, 60], "at": [40, 20]}, "Text": {"text": "Fetch more wood"}})",
         "Test/First \"Keep the fire burning\" overlaps Test/Second \"Fetch more wood\""},
        {"two buttons over each other",
         R"({"name": "Left", "template": "Kit/Button", "Rect": {"size": [300, 120], "at": [-100, 0]}},
            {"name": "Right", "template": "Kit/Button", "Rect": {"size": [300, 120], "at": [100, 0]}})",
         "Test/Left (button) overlaps Test/Right (button)"},
        {"a label wider than the button it lies on",
         R"({"name": "Slot", "Rect": {"size": 152}, "Image": {"sprite": "ui/slot"}, "Button": {}, "children": [
              {"name": "Label", "Rect": {"size": [300, 40], "at": [0, -76]}, "Text": {"text": "Marketplace", "wrap": false}}]})",
         "Test/Slot/Label \"Marketplace\" reaches past the sides of Test/Slot, which it lies on"},
        {"a text that runs off the sides of the strip it lies on",
         R"({"name": "Strip", "Rect": {"size": [240, 60]}, "Image": {"sprite": "ui/ribbon"}, "children": [
              {"name": "Note", "Rect": {"size": [420, 60]}, "Text": {"text": "Let no one go hungry"}}]})",
         "Test/Strip/Note \"Let no one go hungry\" reaches past the sides of Test/Strip, which it lies on"},
        {"a note over the frame of the panel it lies on",
         R"({"name": "Board", "template": "Kit/Panel", "VerticalLayout": null, "Rect": {"size": [600, 300]}, "children": [
              {"name": "Note", "Rect": {"size": [580, 60]}, "Text": {"text": "Open the fossils at the tent of the camp", "size": 30, "wrap": false}}]})",
         "Test/Board/Note \"Open the fossils at the tent of the camp\" reaches past the sides of Test/Board, which it "
         "lies on"},
        {"a card left showing when what it holds is hidden, as the tiers' plate of an offer of one price",
         R"({"name": "Tiers", "Rect": {"size": [600, 130]}, "Image": {"sprite": "ui/card"}, "children": [
              {"name": "Tab", "Rect": {"size": [200, 100]}, "Text": {"text": "$4.99"}, "active": false}]})",
         "Test/Tiers is a panel with nothing on it"},
        {"an empty list's well, as what an expedition's level holds once was",
         R"({"name": "Found", "Rect": {"size": [600, 360]}, "Image": {"sprite": "ui/well"}})",
         "Test/Found is a panel with nothing on it"},
    };
    for (const OneFault& one : cases) {
        const Ref<SceneObject> shown = ShowOnCanvas(one.Layout);
        // ElementsAre with one matcher wants exactly one line, so a layout that also trips a
        // second rule fails here.
        EXPECT_THAT(LayoutFaults(), ElementsAre(HasSubstr(one.Fault))) << one.Rule;
        // A layout left standing would add its own faults to the next case, so it goes, and a
        // frame passes, before the next is shown.
        shown->Destroy();
        Step();
    }
}

// Near misses of the rules above. The strip's note is inset by 40 on both sides, and the board's
// note leaves 50 units at each side where the faulty one leaves 10. Beside is a child of Toggle
// but spans -410 to -110 from its centre, clear of the picture's -60 to 60, so it does not count
// as lying on it. The well holds just a picture, which is enough not to be empty.
TEST_F(FaultsOfLayout, ALabelWithinTheSidesOfItsButtonOrStripOrBesideAPictureIsNoFault) {
    ShowOnCanvas(R"(
        {"name": "Slot", "template": "Kit/SlotButton", "Rect": {"at": [0, 400]}, "overrides": {"Label": {"Text": {"text": "Shop"}}}},
        {"name": "Strip", "Rect": {"size": [400, 80], "at": [0, -400]}, "Image": {"sprite": "ui/ribbon"}, "children": [
          {"name": "Note", "Rect": {"inset": [40, 0, 40, 0]}, "Text": {"text": "Let no one go hungry"}}]},
        {"name": "Board", "template": "Kit/Panel", "VerticalLayout": null, "Rect": {"size": [600, 200]}, "children": [
          {"name": "Note", "Rect": {"size": [500, 60]}, "Text": {"text": "Open the fossils at the tent", "size": 30}}]},
        {"name": "Toggle", "Rect": {"size": [120, 60], "at": [200, -220]}, "Image": {}, "children": [
          {"name": "Beside", "Rect": {"size": [300, 60], "at": [-260, 0]}, "Text": {"text": "Music"}}]},
        {"name": "Well", "Rect": {"size": [300, 160], "at": [-200, 700]}, "Image": {"sprite": "ui/well"}, "children": [
          {"name": "Log", "Rect": {"size": 100}, "Image": {"sprite": "ui/slot"}}]})");
    EXPECT_THAT(LayoutFaults(), IsEmpty());
}

// Tap covers exactly the place of Go, and Anywhere fills the whole screen, yet neither is
// reported: a button that lies wholly on another is meant to be there. First and Second merely
// cross, which leaves one line.
TEST_F(FaultsOfLayout, TextsAndButtonsOfAScreenKeepApartUnlessOneIsOnTheOther) {
    ShowOnCanvas(R"(
        {"name": "First", "Rect": {"size": [400, 60], "at": [0, 300]}, "Text": {"text": "Keep the fire burning"}},
        {"name": "Second", "Rect": {"size": [400, 60], "at": [40, 320]}, "Text": {"text": "Fetch more wood"}},
        {"name": "Go", "template": "Kit/Button", "Rect": {"size": [300, 120], "at": [0, -300]},
         "overrides": {"Label": {"Text": {"text": "Go"}}}},
        {"name": "Tap", "Rect": {"size": [300, 120], "at": [0, -300]}, "Button": {}},
        {"name": "Anywhere", "Rect": {}, "Image": {"color": ["black", 0.3]}, "Button": {}})");
    EXPECT_THAT(LayoutFaults(), ElementsAre(HasSubstr("First \"Keep the fire burning\" overlaps Test/Second")));

    // Moves Go up to 260, where its 120 units of height reach First at 300. Contains allows
    // further lines beside the one looked for.
    Get<Text>("Second").SetText("");
    Get("Go").SetAnchoredPosition({0, 260});
    Step();
    EXPECT_THAT(LayoutFaults(), Contains(HasSubstr("First \"Keep the fire burning\" overlaps Test/Go (button)")));
}

// Badge sticks out 60 units to the right of its row, across the way the list scrolls, so the cut
// is a fault. Row and Low together are at least 460 units high in a list of 400, so Low is cut at
// the foot, where scrolling brings it back, and that is none.
TEST_F(FaultsOfLayout, TheScreenAndMasksCutOnlyWhatAListScrollsAway) {
    ShowOnCanvas(R"(
        {"name": "Edge", "Rect": {"anchor": "left", "size": [300, 60], "at": [-100, 0]}, "Text": {"text": "Half out"}},
        {"template": "Kit/List", "Rect": {"anchor": "center", "size": [400, 400], "at": [0, -500]}, "overrides": {"Viewport/Content": {
          "children": [
            {"name": "Row", "Rect": {"size": [380, 300]}, "children": [
              {"name": "Badge", "Rect": {"anchor": "right", "size": 100, "at": [60, 0]}, "Image": {},
               "children": [{"Text": {"text": "+50%"}}]}]},
            {"name": "Low", "Rect": {"size": [380, 160]}, "Text": {"text": "Scrolled half out of sight"}}]}}})");
    const std::vector<std::string> faults = LayoutFaults();
    EXPECT_THAT(faults, AllOf(Contains(HasSubstr("Edge \"Half out\" is cut by the screen's edge")),
                              Contains(HasSubstr("Badge (badge) is cut by Test/List/Viewport")),
                              Not(Contains(HasSubstr("Low")))));

    // Brings both culprits inside their bounds and leaves Low as it was, so the empty result
    // speaks for Low alone.
    Get("Badge").SetAnchoredPosition({-60, 0});
    Step();
    Get("Edge").SetAnchoredPosition({160, 0});
    Step();
    EXPECT_THAT(LayoutFaults(), IsEmpty()) << "the text the list cuts at its foot";
}

// Dim has 0.2 of its own in a group of 0.2, which makes 0.04, the same as Ghost.
TEST_F(FaultsOfLayout, WhatIsAsGoodAsFadedOutIsNotLookedAt) {
    // Faint by itself, and faint through what it lies in, where neither alone is.
    ShowOnCanvas(R"(
        {"name": "First", "Rect": {"size": [400, 60]}, "Text": {"text": "Keep the fire burning"}},
        {"name": "Ghost", "Rect": {"size": [400, 60], "at": [40, 20]}, "Text": {"text": "Fetch more wood", "color": ["white", 0.04]}},
        {"name": "Fading", "CanvasGroup": {"alpha": 0.2}, "children": [
          {"name": "Dim", "Rect": {"size": [400, 60], "at": [-40, -20]}, "Text": {"text": "Light the lamps", "color": ["white", 0.2]}}]})");
    EXPECT_THAT(LayoutFaults(), IsEmpty());

    // Dim now comes to 0.2 through its group and counts as seen. All three texts cross, which
    // gives three pairs, each named once. No step lies between, so the new alphas must count at
    // once.
    Get<Text>("Ghost").SetAlpha(0.3f);
    Get<Text>("Fading/Dim").SetAlpha(1);
    EXPECT_THAT(LayoutFaults(), ElementsAre(HasSubstr("First \"Keep the fire burning\" overlaps Test/Ghost"),
                                            HasSubstr("First \"Keep the fire burning\" overlaps Test/Fading/Dim"),
                                            HasSubstr("Ghost \"Fetch more wood\" overlaps Test/Fading/Dim")));
}

TEST_F(FaultsOfLayout, AWidgetIsOnTheScreenOnlyInsideItsMasks) {
    // A window of 200 units in the middle of the 540x960 screen, where a unit is half a pixel.
    ShowOnCanvas(R"(
        {"name": "Window", "Rect": {"size": [200, 200]}, "Mask": {}, "children": [
          {"name": "Wide", "Rect": {"size": [400, 60]}, "Image": {}}]})");
    // The window covers pixels 220 to 320 across. Wide alone would run from 170 to 370, so the
    // mask leaves it 100 of its 200 pixels; its height of 30 is untouched.
    EXPECT_THAT(ScreenRectOf(Get<Image>("Window/Wide")), testing::Optional(IsAbout(Rect{220, 465, 100, 30})));
}

TEST_F(FaultsOfLayout, AScreenInFrontHidesWhatItLiesOverOrMayNotCoverIt) {
    ShowOnCanvas(R"(
        {"name": "Shop.Instance.1", "Rect": {}, "children": [
          {"name": "Title", "Rect": {"anchor": "top", "size": [600, 80], "at": [0, -200]}, "Text": {"text": "Trading Store"}}]},
        {"name": "Reward.Instance.2", "Rect": {}, "children": [
          {"name": "Shade", "Rect": {}, "Image": {"color": ["black", 0.8]}},
          {"name": "Heading", "Rect": {"anchor": "top", "size": [600, 80], "at": [0, -220]}, "Text": {"text": "You received"}}]})");
    EXPECT_THAT(
        LayoutFaults("Reward"),
        ElementsAre(HasSubstr("Heading \"You received\" lies over Test/Shop.Instance.1/Title \"Trading Store\" of "
                              "the screen behind")));
    EXPECT_THAT(LayoutFaults("Shop"), IsEmpty()) << "what lies behind is not at fault";

    // A shade that is fully opaque hides the title, so the same overlap is no longer a fault.
    Get<Image>("Reward/Shade").SetAlpha(1);
    EXPECT_THAT(LayoutFaults("Reward"), IsEmpty());
}

}  // namespace
}  // namespace Engine
