/*
 * Plays a player's pointer and keys through Hands and checks which widget responds: buttons,
 * lists, swipe areas or the joystick. A test shows a layout, presses, moves or releases, and lets
 * a Step pass before it reads most results. CanTap foretells whether a tap would arrive, and is
 * held against real taps. Where widgets lie over each other, the tests settle which of them gets
 * the press or the drag.
 */
#include "engine/ui/input/EventSystem.h"
#include "engine/ui/input/PointerArea.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/Joystick.h"
#include "engine/ui/widgets/ScrollView.h"
#include "interface/InterfaceFixture.h"

namespace Engine {
namespace {

class Pointer : public InterfaceFixture {
protected:
    void CountClicksOf(std::string_view path) {
        Button& button = Get<Button>(path);
        button.ClickListener().Subscribe(&button, [this] { ++Clicks; });
    }

    /// Twenty buttons in a list that shows four.
    void ShowList() {
        ShowOnCanvas(R"({"template": "Kit/List"})");
        for (int row = 0; row < 20; ++row) {
            Template::Load("Kit/Button").Instantiate(Get("Content").Owner())->SetName(fmt::format("Row{}", row));
        }
        // The rows were added after the list was shown, so a frame passes before tests aim at
        // them.
        Step();
    }

    int Clicks = 0;
};

TEST_F(Pointer, OnlyWhatAPlayerCouldTapAnswers) {
    struct Case {
        // Fields of the button's parent, without braces, since the format string below adds them.
        const char* Holder;
        // A whole object placed after the parent, and so in front of it unless the canvas order
        // says otherwise.
        const char* Neighbour;
        bool Answers;
    };
    // What lies in front stops a tap if it is a picture that blocks and can be seen; a text,
    // "blocks": false or an alpha of 0 lets it through. In the later rows the holder itself is at
    // fault: 2000 units to the side is off a screen 1080 wide, and a mask cut back by 1500 of 1920
    // units leaves out the button in the middle.
    const Case cases[] = {
        {R"("Rect": {})", "{}", true},
        {R"("Rect": {})", R"({"Text": {"text": "over"}, "Image": {"blocks": false}})", true},
        {R"("Rect": {})", R"({"Image": {}, "CanvasGroup": {"alpha": 0}})", true},
        {R"("Canvas": {"order": 1})", R"({"Image": {}})", true},
        {R"("Rect": {})", R"({"Image": {}})", false},
        {R"("CanvasGroup": {"alpha": 0})", "{}", false},
        {R"("CanvasGroup": {"interactable": false})", "{}", false},
        {R"("CanvasGroup": {"blocks": false})", "{}", false},
        {R"("Canvas": {"enabled": false})", "{}", false},
        {R"("Rect": {"at": [2000, 0]})", "{}", false},
        {R"("Mask": {"inset": [0, 0, 0, 1500]}, "PointerArea": {})", "{}", false},
        {R"("scale": 0)", "{}", false},
        {R"("EventSystem": {"enabled": false})", "{}", false},
    };
    for (const auto& [holder, neighbour, answers] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", holder, neighbour));
        const auto top = ShowOnCanvas(
            fmt::format(R"({{{}, "children": [{{"name": "It", "Rect": {{"size": 100}}, "Button": {{}}}}]}}, {})",
                        holder, neighbour));
        Clicks = 0;
        // Each case has a new button, so the listener is attached again.
        CountClicksOf("It");
        // TapAt goes by place and presses regardless, where Tap throws for a button that cannot be
        // tapped.
        TapAt(PixelsOf("It").Center());
        // The bool compares as 0 or 1, so a tap that clicks twice fails as well.
        EXPECT_EQ(Clicks, answers);
        EXPECT_EQ(CanTap("It"), answers);
        top->DestroyImmediate();
    }
}

TEST_F(Pointer, APressThatIsInterruptedIsNoClick) {
    ShowOnCanvas(R"({"name": "It", "template": "Kit/Button", "EventSystem": {}})");
    CountClicksOf("It");
    // Each round begins with a button that can be pressed, so whatever an interruption switches
    // off is switched on again before the next.
    const auto pressAnd = [&](auto interruption) {
        Hands().PressPointer(PixelsOf("It").Center());
        Step();
        EXPECT_EQ(Get<Button>("It").State(), ControlState::Pressed);
        interruption();
        Hands().ReleasePointer();
        Step();
    };
    pressAnd([&] { Hands().MovePointer({10, 10}); });
    pressAnd([&] { Get<Button>("It").SetInteractable(false); });
    EXPECT_THROW(Tap("It"), Error);
    Get<Button>("It").SetInteractable(true);
    pressAnd([&] { Get<EventSystem>("It").SetEnabled(false); });
    EXPECT_NE(Get<Button>("It").State(), ControlState::Pressed);
    Get<EventSystem>("It").SetEnabled(true);
    // Comes last because nothing is left to press afterwards; the release then has to cope with a
    // target that is gone.
    pressAnd([&] { Get("It").Owner().DestroyImmediate(); });
    EXPECT_EQ(Clicks, 0);
}

TEST_F(Pointer, DraggingAListScrollsItInsteadOfClicking) {
    ShowList();
    CountClicksOf("Row1");
    EXPECT_FALSE(CanTap("Row15"));
    Drag("Row1", {0, 100});
    // Measured at the release, so that the further 100 units can come from the list's momentum
    // alone.
    const float released = Get("Content").AnchoredPosition().Y;
    Step(200);
    EXPECT_EQ(Clicks, 0);
    EXPECT_GT(Get("Content").AnchoredPosition().Y, released + 100);

    ScrollTo("Row15");
    EXPECT_TRUE(CanTap("Row15"));
    EXPECT_FALSE(IsVisible("Row1"));
}

TEST_F(Pointer, AListSpringsBackFallsSilentAndCanBeHeld) {
    ShowList();
    ScrollView& list = Get<ScrollView>("List");
    int changes = 0;
    list.ValueListener().Subscribe(&list, [&] { ++changes; });
    Drag("List", {0, -150});
    // Pulling down at the top drags the content past its start, to below 0, from where it springs
    // back.
    EXPECT_LT(Get("Content").AnchoredPosition().Y, -20);
    Step(90);
    EXPECT_NEAR(Get("Content").AnchoredPosition().Y, 0, 0.2);
    // Reading the count also resets it, so the next check sees just the changes made after the
    // list came to rest.
    EXPECT_GT(std::exchange(changes, 0), 0);
    Step(10);
    EXPECT_EQ(changes, 0);

    Hands().Scroll(-100);
    Step();
    // Compared exactly after a single step: the wheel stops at the bound and does not overshoot as
    // a drag does.
    EXPECT_EQ(list.NormalizedPosition().Y, 0);
    list.SetEnabled(false);
    EXPECT_THROW(Drag("List", {0, -100}), Error);
}

TEST_F(Pointer, SwipesGoToWhatMovesThatWay) {
    ShowOnCanvas(R"({"template": "Kit/List", "overrides": {"Content": {"children": [
        {"name": "Pages", "Rect": {"size": [600, 1000]}, "PointerArea": {"drag": "horizontal"}}]}}})");
    std::vector<float> swipes;
    PointerArea& pages = Get<PointerArea>("Pages");
    pages.DragEndListener().Subscribe(&pages,
                                      [&](PointerEvent e) { swipes.push_back(e.Position.X - e.PressPosition.X); });
    // Mostly sideways, so the area takes it and the list stays put. The next drag is mostly upward
    // and goes to the list, which is why swipes holds a single entry, the -80 between press and
    // release.
    Drag("Pages", {-80, 10});
    EXPECT_EQ(Get("Content").AnchoredPosition().Y, 0);
    Drag("Pages", {10, 80});
    EXPECT_GT(Get("Content").AnchoredPosition().Y, 0);
    EXPECT_THAT(swipes, testing::ElementsAre(-80));
}

TEST_F(Pointer, JoystickNeedsANewPressAfterItWasReleased) {
    ShowOnCanvas(R"({"template": "Kit/Joystick"})");
    Joystick& stick = Get<Joystick>("Joystick");
    ASSERT_TRUE(Steer({3, 4}));
    Step();
    // A push of (3, 4) has length 5 and is cut to length 1, which gives (0.6, 0.8).
    EXPECT_LT(Distance(stick.Direction(), {0.6f, 0.8f}), 0.001);
    EXPECT_TRUE(IsVisible("Knob"));

    // The pointer is still down here. Moving it must not take hold of the stick again; a new press
    // does.
    stick.Release();
    Hands().MovePointer({0, 0});
    Step();
    EXPECT_EQ(stick.Direction(), Vector2::Zero);
    Steer({-0.5f, 0});
    Step();
    EXPECT_NEAR(stick.Horizontal(), -0.5, 0.001);
    stick.SetEnabled(false);
    EXPECT_EQ(stick.Direction(), Vector2::Zero);
}

TEST_F(Pointer, KeysSteerUnlessTheStickIsCoveredOrAFieldHasThem) {
    ShowOnCanvas(R"({"template": "Kit/Joystick"}, {"template": "Kit/InputField"})");
    // The comma steps a frame first and then reads the direction.
    const auto tilt = [&] { return Step(), Get<Joystick>("Joystick").Direction(); };
    // W stays down to the end of the test, so each later zero comes from the cover or the field
    // and not from a released key.
    Hands().PressKey(Key::W);
    EXPECT_EQ(tilt(), (Vector2{0, 1}));
    const auto cover = ShowOnCanvas(R"({"template": "Kit/Shade"})");
    EXPECT_EQ(tilt(), Vector2::Zero);
    // The shade has to go first, or it would lie over the field that is tapped next.
    cover->DestroyImmediate();
    Tap("InputField");
    EXPECT_EQ(tilt(), Vector2::Zero);
}

TEST_F(Pointer, AButtonInTheWorldAnswersThroughTheJoystick) {
    // The camera looks down and ahead from z -15. "It" at z 3 is in its view, while Behind at z
    // -60 is at its back and must not be tapped through a mirrored projection.
    Show(R"({"children": [{"position": [0, 18, -15], "rotation": [50, 0, 0], "Camera": {}},
        {"template": "Kit/WorldCanvas", "position": [2, 1, 3], "children": [{"name": "It", "template": "Kit/Button"}]},
        {"template": "Kit/WorldCanvas", "position": [0, 1, -60], "children": [{"name": "Behind", "template": "Kit/Button"}]},
        {"Canvas": {}, "children": [{"template": "Kit/Joystick"}]}]})");
    CountClicksOf("It");
    Tap("It");
    EXPECT_EQ(Clicks, 1);
    EXPECT_FALSE(CanTap("Behind"));

    // A drag that starts on it steers instead.
    Hands().PressPointer(Hands().PointerPosition());
    // The pointer still rests where Tap left it, on the button. 100 pixels upward are enough for a
    // full tilt of 1.
    Hands().MovePointer(Hands().PointerPosition() + Vector2{0, 100});
    Step();
    EXPECT_EQ(Get<Joystick>("Joystick").Vertical(), 1);
}

}  // namespace
}  // namespace Engine
