#include <gmock/gmock.h>

#include "engine/render/passes/Uncovered.h"

namespace Engine {
namespace {

using namespace Base;

struct Case {
    const char* Name;
    std::vector<Rect> Covers;
};

int TimesIn(const std::vector<Rect>& rects, Vector2 point) {
    return static_cast<int>(std::ranges::count_if(rects, [&](const Rect& rect) { return rect.Contains(point); }));
}

// Every pixel outside the covers is in one rectangle, every pixel under a cover in none, whatever the covers do:
// overlap, touch, reach off the screen, lie in halves of pixels, or cover nothing at all.
TEST(Uncovered, EveryPixelOutsideTheCoversLiesInOneRectangleAndNoneUnderThem) {
    constexpr int Width = 40, Height = 30;
    const std::vector<Case> cases{
        {"none", {}},
        {"a banner along the foot", {{0, 0, 40, 8}}},
        {"a box inside", {{10, 12, 8, 6}}},
        {"two that overlap", {{5, 5, 20, 10}, {15, 8, 20, 15}}},
        {"two that touch", {{0, 10, 20, 5}, {20, 10, 20, 5}}},
        {"one inside another", {{5, 5, 30, 20}, {10, 10, 5, 5}}},
        {"off the screen", {{-10, 25, 20, 20}, {35, -5, 20, 10}}},
        {"in halves of pixels", {{3.5f, 2.5f, 7, 9.5f}}},
        {"empty and upside down", {{5, 5, 0, 10}, {8, 8, -3, 4}}},
        {"the whole screen", {{0, 0, 40, 30}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.Name);
        const std::vector<Rect> open = Uncovered(test.Covers, Width, Height);
        int wrong = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x) {
                const Vector2 middle{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
                const bool covered = TimesIn(test.Covers, middle) > 0;
                wrong += TimesIn(open, middle) != (covered ? 0 : 1);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(Uncovered, ABannerLeavesOneRectangleAndNoCoversTheWholePicture) {
    EXPECT_THAT(Uncovered({}, 540, 960), testing::ElementsAre(Rect{0, 0, 540, 960}));
    const std::vector<Rect> banner{{0, 0, 540, 80}};
    EXPECT_THAT(Uncovered(banner, 540, 960), testing::ElementsAre(Rect{0, 80, 540, 880}));
    // Bands that run on alike are joined: a box leaves four rectangles, not more.
    const std::vector<Rect> box{{100, 200, 50, 60}};
    EXPECT_EQ(Uncovered(box, 540, 960).size(), 4u);
}

}  // namespace
}  // namespace Engine
