/*
 * Plays taps, drags, typing and key presses on controls built from JSON templates, then checks the
 * values they report and where their parts end up on the screen. Changes reach a test through
 * Record, which appends what a control's listener tells to a list. Animated states need steps to
 * pass before they can be measured.
 */
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Dropdown.h"
#include "engine/ui/widgets/InputField.h"
#include "engine/ui/widgets/Slider.h"
#include "engine/ui/widgets/Toggle.h"
#include "interface/InterfaceFixture.h"

namespace Engine {
namespace {

using Controls = InterfaceFixture;
using testing::ElementsAre;

// The subscription keeps a reference to the list, so the list must live as long as the source can
// still tell of changes.
template <class Source, class Value>
void Record(Source& source, std::vector<Value>& values) {
    source.ChangeListener().Subscribe(&source, [&values](const Value& value) { values.push_back(value); });
}

TEST_F(Controls, ToggleAndSliderTellOnlyOfRealChanges) {
    ShowOnCanvas(R"({"template": "Kit/Toggle", "Rect": {"at": [0, 300]}},
                    {"template": "Kit/Slider", "Slider": {"min": 1, "max": 5, "wholeNumbers": true}})");
    std::vector<bool> turns;
    std::vector<float> values;
    Record(Get<Toggle>("Toggle"), turns);
    Record(Get<Slider>("Slider"), values);

    Tap("Toggle");
    // The toggle is already on after the tap, so this changes nothing and must not be told.
    Get<Toggle>("Toggle").SetOn(true);
    EXPECT_THAT(turns, ElementsAre(true));
    EXPECT_TRUE(IsVisible("Toggle/On"));

    Drag("Slider", {400, 0}, 20);
    // The drag passes 3 and 4 on its way to the maximum of 5, and each value is told once.
    EXPECT_THAT(values, ElementsAre(3, 4, 5));
    EXPECT_NEAR(PixelsOf("Handle").Center().X, PixelsOf("Travel").Max().X, 0.01);
}

TEST_F(Controls, AnimatedButtonFollowsItsStatesWhereverLayoutPutsIt) {
    ShowOnCanvas(R"({"template": "Kit/Line", "children": [{"name": "First", "template": "Kit/Button"},
        {"name": "It", "template": "Kit/Button", "Button": {"transition": "animation"}, "Animator": {"controller": "Kit/Button"}}]})");
    Get<Button>("It").Triggers().Selected = "UpDown";
    Hands().PressPointer(PixelsOf("It").Center());
    Step(20);
    EXPECT_LT(Get("It").Owner().LocalScale().X, 0.96);
    // The press shrinks the button, but its centre stays where the layout put it.
    EXPECT_NEAR(PixelsOf("It").Center().X, 365, 0.01);

    Hands().ReleasePointer();
    Get("First").Owner().SetActive(false);
    Step(35);
    // With First gone the layout moves the button from 365 to 270, and the animation must not hold
    // it back.
    EXPECT_NEAR(PixelsOf("It").Center().X, 270, 0.01);
    EXPECT_NEAR(PixelsOf("It").Center().Y, 485, 3);
}

TEST_F(Controls, FieldEditsWholeCharactersAndShowsTagsAsTyped) {
    ShowOnCanvas(R"({"template": "Kit/InputField"})");
    std::vector<std::string> changes;
    Record(Get<InputField>("InputField"), changes);
    Type("lost");
    Tap("InputField");
    Type("снег");
    PressKey(Key::Left);
    PressKey(Key::Backspace);
    Type("<b>\n");
    PressKey(Key::Enter);
    Type("lost");
    // Text typed before the tap or after Enter is lost. Left puts the caret before г, so Backspace
    // takes the whole of е, which is two bytes in UTF-8. The tag goes in as plain characters,
    // without the line break.
    EXPECT_THAT(changes, ElementsAre("снег", "снг", "сн<b>г"));
    EXPECT_EQ(TextOf("InputField"), "сн<b>г");
}

TEST_F(Controls, FieldFiltersNumbersAndKeepsTheCaretInSight) {
    ShowOnCanvas(R"({"template": "Kit/InputField", "Rect": {"anchor": "center", "size": [200, 104]},
                     "InputField": {"kind": "integer", "maxLength": 12}})");
    Tap("InputField");
    Type("-1a2-3.4567890123456");
    // The letter, the second minus and the point are dropped; the sign and eleven digits make up
    // the 12 characters allowed.
    EXPECT_EQ(Get<InputField>("InputField").Value(), "-12345678901");
    // With the caret at the end, the long text is scrolled until its right edge meets the
    // window's; Home brings back the left edge.
    EXPECT_NEAR(PixelsOf("Label").Max().X, PixelsOf("Window").Max().X, 0.1);
    PressKey(Key::Home);
    EXPECT_NEAR(PixelsOf("Label").X, PixelsOf("Window").X, 0.1);
}

TEST_F(Controls, DropdownOpensOverEverythingAtItsChoice) {
    ShowOnCanvas(
        R"({"Rect": {"anchor": "bottom", "size": [600, 120]}, "Mask": {}, "children": [{"template": "Kit/Dropdown"}]},
                    {"name": "Other", "template": "Kit/Button", "Rect": {"anchor": "top"}})");
    Dropdown& dropdown = Get<Dropdown>("Dropdown");
    EXPECT_EQ(dropdown.Value(), -1);
    std::vector<DropdownOption> options;
    for (int i = 0; i < 40; ++i) options.push_back({fmt::format("N{}", i)});
    dropdown.SetOptions(options);
    dropdown.SetValueWithoutNotify(30);
    std::vector<int> choices;
    Record(dropdown, choices);

    Tap("Caption");
    EXPECT_FALSE(CanTap("Other"));
    // The list opens near option 30, so N0 is out of reach while N29 can be tapped, although the
    // parent's mask is just 120 high.
    EXPECT_FALSE(CanTap("N0"));
    Tap("N29");
    EXPECT_THAT(choices, ElementsAre(29));
    EXPECT_THAT(Texts("Dropdown"), ElementsAre("N29"));

    Tap("Caption");
    TapAt({5, 950});
    EXPECT_FALSE(dropdown.IsOpen());
    dropdown.SetOptions({{"Only"}});
    // Choice 29 does not exist among the new options, so the value falls back to the first.
    EXPECT_EQ(dropdown.Value(), 0);
}

}  // namespace
}  // namespace Engine
