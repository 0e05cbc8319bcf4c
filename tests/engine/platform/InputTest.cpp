/*
 * Feeds presses into Input and checks the axes and the queued events, which are handed over in
 * order and once.
 */
#include "engine/platform/Input.h"

#include <gmock/gmock.h>

namespace Engine {

TEST(Input, KeepsATapWithinOneFrameAndLetsGoWithTheFocus) {
    using enum InputEvent::Kind;
    Input input;
    input.MovePointer({1, 1});
    input.PressPointer({5, 6});
    input.PressKey(Key::W);
    input.PressKey(Key::Left);
    // W gives 1 upwards and Left gives -1 sideways. ReleaseAll then clears both, yet queues an
    // event for the pointer alone.
    EXPECT_EQ(input.Axes(), (Base::Vector2{-1, 1}));
    input.ReleaseAll();

    std::vector<InputEvent::Kind> kinds;
    for (const auto& event : input.TakeEvents()) kinds.push_back(event.Type);
    EXPECT_THAT(kinds, testing::ElementsAre(PointerMoved, PointerPressed, KeyPressed, KeyPressed, PointerReleased));
    EXPECT_EQ(input.Axes(), Base::Vector2::Zero);
    EXPECT_THAT(input.TakeEvents(), testing::IsEmpty());
}

}  // namespace Engine
