/*
 * Paints screen canvases into a triangle mesh and a picture atlas, then judges the result by
 * covered area, batches, pending uploads and atlas pages. The fixture keeps the mesh and the atlas
 * for the length of a test, so what one paint leaves in the atlas meets the next. Where colours
 * matter, a test provides an offscreen surface, draws through the frame renderer and reads the
 * captured pixels instead. Outlines and solid rectangles are checked pixel by pixel against
 * everything that filtering could read near them.
 */
#include "engine/platform/OffscreenSurface.h"
#include "engine/render/FrameRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/draw/Atlas.h"
#include "engine/ui/draw/CanvasMesh.h"
#include "engine/ui/draw/CanvasPainting.h"
#include "engine/ui/effects/CanvasParticles.h"
#include "interface/InterfaceFixture.h"

namespace Engine {
namespace {

class Drawing : public InterfaceFixture {
protected:
    void Paint() { PaintCanvases(CanvasSpace::Screen, Triangles, Pictures); }

    /// The pixels that the screen canvases cover, each counted by its opacity.
    float InkedArea() {
        // Painting comes first, so callers may change the scene and ask again without a Paint() of
        // their own. The sum is over triangles: where two overlap both count, and the clear pixels
        // of a picture count as long as a triangle covers them.
        Paint();
        float area = 0;
        for (std::size_t i = 0; i < Triangles.Indices.size(); i += 3) {
            const auto corner = [&](int n) { return Triangles.Vertices[Triangles.Indices[i + n]]; };
            // The mean of the three corners is exact for a tint that varies linearly over the
            // triangle, so fades and gradients add up correctly. Dividing by 3 * 255 brings it to
            // 0..1: corners of 255, 255 and 0 give 2/3.
            const float opacity = (corner(0).Tint.A + corner(1).Tint.A + corner(2).Tint.A) / (3 * 255.f);
            const Vector3 origin = corner(0).Position;
            // Half the length of the cross product is the triangle's area whichever way it winds,
            // so a mirrored or turned picture can't subtract from the sum.
            area += Cross(corner(1).Position - origin, corner(2).Position - origin).Magnitude() / 2 * opacity;
        }
        return area;
    }

    // Outlives each Paint(), which is what lets a test tell a first paint, with pictures to
    // upload, from a later one that finds them ready.
    Atlas Pictures;
    CanvasMesh Triangles;
};

TEST_F(Drawing, FillsAndMasksCutTheGeometry) {
    // A canvas unit is half a pixel, so size 200 is 100x100 pixels, 10000 in all, and a fill of
    // 0.3 leaves 3000. An inset of 50 takes 25 pixels off each side: 50 * 50 = 2500. A softness of
    // 40 fades over 20 pixels at the top and at the bottom, each at half opacity on average: 60 *
    // 100 + 2 * 20 * 100 / 2 = 8000.
    const std::pair<const char*, float> cases[] = {
        {R"("Image": {"fill": 0.3})", 3000},
        {R"("Image": {"fill": 0.3, "fillDirection": "down", "sprite": "ui/round"})", 3000},
        {R"("Image": {"fill": 0.125, "fillDirection": "clockwise"})", 1250},
        {R"("Image": {"fill": 0.75, "fillDirection": "counter_clockwise"})", 7500},
        {R"("Mask": {"inset": 50}, "Image": {})", 2500},
        {R"("Mask": {"softness": [0, 40]}, "Image": {})", 8000},
        {R"("Image": {}, "CanvasGroup": {"alpha": 0.2})", 2000},
    };
    for (const auto& [components, area] : cases) {
        const auto top = ShowOnCanvas(fmt::format(R"({{"Rect": {{"size": 200}}, {}}})", components));
        EXPECT_NEAR(InkedArea(), area, 5) << components;
        // Otherwise this case's canvas would still be painted, and counted, in the next one.
        top->DestroyImmediate();
    }
}

TEST_F(Drawing, AFullScreenIsAFewDrawsAndPreparesItsPicturesOnce) {
    Show(R"({"template": "Showcase/Controls"})");
    Paint();
    // What is opaque, then what samples the pictures and what does not.
    ASSERT_EQ(Triangles.Batches.size(), 3u);
    EXPECT_TRUE(Triangles.Batches[0].Opaque);
    // Empties the list of the first paint's uploads, so that whatever turns up in the loop was
    // prepared anew because of the scale.
    Pictures.TakeUploads();
    for (const float scale : {1.f, 0.65f, 0.9f, 1.1f}) {
        Get("Panel").Owner().SetLocalScale(Vector3::One * scale);
        Paint();
        EXPECT_TRUE(Pictures.TakeUploads().empty()) << scale;
    }
    // Twice the fixture's 540x960, so the pictures are wanted at another size and have to be
    // prepared again. The Step() lets the canvases take up the new size before they are painted.
    Display().SetSize({1080, 1920});
    Step();
    Paint();
    EXPECT_FALSE(Pictures.TakeUploads().empty());
}

TEST_F(Drawing, AtlasSpillsOntoNewPagesAndStartsAfreshLater) {
    // Kept to compare against, so the test doesn't depend on the number that a new atlas starts
    // from.
    const int generation = Pictures.Generation();
    EXPECT_EQ(Pictures.Find(Sprite(Bitmap(5000, 3000)), 1, SpriteTone::Colored).Page, 0);
    EXPECT_EQ(Pictures.Find(Sprite(Bitmap(1500, 1500)), 1, SpriteTone::Colored).Page, 1);
    EXPECT_EQ(Pictures.Pages(), 2);
    // Nothing is looked up between these calls, so the pictures go unused throughout. The
    // generation may rise by just one: once started afresh, an idle atlas must not start over
    // again and again.
    for (int frame = 0; frame < 5000; ++frame) Pictures.Trim();
    EXPECT_EQ(Pictures.Generation(), generation + 1);
    EXPECT_EQ(Pictures.Pages(), 1);
}

TEST_F(Drawing, AtlasFillsAPageCloselyBeforeItTakesAnother) {
    // Glyph-sized pictures among a few as large as a screen's art, in a fixed order, more than a page holds.
    std::uint32_t seed = 7;
    const auto next = [&](int low, int high) {
        // Unsigned arithmetic wraps around by definition, so the sequence is the same on every
        // platform and a failure can be repeated.
        seed = seed * 1664525 + 1013904223;
        // Both ends are included. The first call turns the seed 7 into 1025555898; shifted by 8
        // that is 4006077, which leaves 262 modulo 421, so next(300, 720) gives 562.
        return low + static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(high - low + 1));
    };
    std::array<std::vector<Rect>, 2> placed;
    std::array<double, 2> filled{};
    for (int n = 0; n < 600; ++n) {
        const bool large = n % 25 == 0;
        // The width is drawn before the height, as declarators are evaluated in order; swapping
        // them would change every picture that follows.
        const int width = large ? next(300, 720) : next(4, 60), height = large ? next(100, 550) : next(8, 70);
        const AtlasRegion region = Pictures.Find(Sprite(Bitmap(width, height, {1, 2, 3, 255})), 1, SpriteTone::Colored);
        // Has to stop the test here, since the page is used below as an index into arrays of two.
        ASSERT_LT(region.Page, 2);
        // With the pixel of padding around it, in texels.
        const Rect uv = region.Uv;
        // The low edge is taken at uv.Y + uv.Height, as the region's height runs negative for a
        // picture stored upside down in the page. One texel is taken off each low edge and two are
        // added to each size, which puts the padding on all four sides.
        const Rect texels{uv.X * Atlas::PageSize - 1, (uv.Y + uv.Height) * Atlas::PageSize - 1, width + 2.f,
                          height + 2.f};
        ASSERT_TRUE(texels.X >= 0 && texels.Y >= 0 && texels.Max().X <= Atlas::PageSize &&
                    texels.Max().Y <= Atlas::PageSize)
            << n;
        for (const Rect& other : placed[region.Page]) {
            // Two rectangles are apart once one side separates them. Equal edges pass, so
            // neighbours may touch but not share a texel.
            const bool apart = texels.Max().X <= other.X || other.Max().X <= texels.X || texels.Max().Y <= other.Y ||
                               other.Max().Y <= texels.Y;
            ASSERT_TRUE(apart) << n;
        }
        placed[region.Page].push_back(texels);
        filled[region.Page] += texels.Width * texels.Height;
    }
    EXPECT_EQ(Pictures.Pages(), 2);
    EXPECT_GT(filled[0] / (Atlas::PageSize * Atlas::PageSize), 0.85);
}

TEST_F(Drawing, ASpritesSizeIsThatOfItsPixelsWhetherOrNotTheyAreKept) {
    for (const char* name : {"ui/glow", "ui/rays", "loading/camp"}) {
        const Sprite sprite = Sprite::Load(name);
        const Vector2 size = sprite.PixelSize();
        // The order is the point: the size is asked for and a copy taken before Pixels() is first
        // called here, then a second copy after it, and all must agree.
        const Bitmap copy = sprite.CopyOfPixels();
        EXPECT_EQ(size, Vector2(static_cast<float>(copy.Width()), static_cast<float>(copy.Height()))) << name;
        EXPECT_EQ(copy, sprite.Pixels()) << name;
        EXPECT_EQ(sprite.CopyOfPixels(), copy) << name;
    }
}

TEST_F(Drawing, ABurstEndsByItself) {
    ShowOnCanvas(R"({"template": "Kit/Confetti"})");
    Step(30);
    EXPECT_GT(InkedArea(), 0);
    Step(100);
    EXPECT_FALSE(Get<CanvasParticles>("Confetti").IsPlaying());
}

TEST_F(Drawing, PicturesComeOutUprightAndBlended) {
    App().Provide<Surface>(std::make_shared<OffscreenSurface>());
    // The second picture is 400 units, so 200 pixels, and each pixel of its 2x2 bitmap spreads
    // over 100 on the screen. The points read below lie near its outer edge, where filtering
    // repeats the outermost pixel and the colours come out unmixed.
    ShowOnCanvas(
        R"({"Image": {"color": "#0000ff"}}, {"name": "It", "Rect": {"anchor": "top_left", "size": 400}, "Image": {}})");
    Bitmap picture{2, 2, {255, 0, 0, 255}};
    picture.At(0, 0) = {0, 255, 0, 128};
    Get<Image>("It").SetSprite(Sprite(picture));
    App().Instance<FrameRenderer>().Draw();
    const Bitmap shot = App().Instance<Surface>().Capture();
    // Green at 128 over opaque blue: 255 * 128 / 255 = 128 of green, and 255 * 127 / 255 = 127 of
    // blue. Finding it at the top shows that row 0 of a bitmap is its upper one.
    EXPECT_EQ(shot.At(10, 10), (Pixel{0, 128, 127, 255}));
    EXPECT_EQ(shot.At(10, 190), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(shot.At(10, 210), (Pixel{0, 0, 255, 255}));
}

/// Clear but for a quarter of a disc in its upper left corner, fading out towards the rim.
Bitmap CornerGlow(int size, int radius) {
    Bitmap glow{size, size};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Measured from the pixel's centre, hence the halves: 1 at the corner, 0 at the
            // radius. With a radius of 40 the first pixel is 0.71 away, which gives 0.982 and an
            // alpha of 250.
            const float rim = 1 - std::hypot(x + 0.5f, y + 0.5f) / static_cast<float>(radius);
            if (rim > 0) glow.At(x, y) = {200, 100, 50, static_cast<std::uint8_t>(std::lround(rim * 255))};
        }
    }
    return glow;
}

TEST(InkOutline, CutsOnlyWhereNoPixelCouldBeRead) {
    EXPECT_TRUE(InkOutline::Of(Bitmap{16, 16}).Blank);
    // Colour counts even at zero alpha: a picture filled with such pixels is not cut, unlike the
    // all-zero one above.
    EXPECT_FALSE(InkOutline::Of(Bitmap{16, 16, {1, 0, 0, 0}}).Cuts());

    const Bitmap glow = CornerGlow(64, 40);
    const InkOutline ink = InkOutline::Of(glow);
    ASSERT_TRUE(ink.Cuts());
    EXPECT_FALSE(ink.Holds({63, 63}));
    EXPECT_FALSE(ink.Holds({50, 2}));
    for (int y = 0; y < glow.Height(); ++y) {
        for (int x = 0; x < glow.Width(); ++x) {
            // Compares the whole pixel rather than its alpha, in keeping with the rule that colour
            // without opacity is ink too.
            if (glow.At(x, y) == Pixel{}) continue;
            // Filtering reads a pixel from anywhere within one pixel of its centre.
            for (const Vector2 offset : {Vector2{-1, -1}, Vector2{1, -1}, Vector2{-1, 1}, Vector2{1, 1}})
                EXPECT_TRUE(ink.Holds(Vector2{x + 0.5f, y + 0.5f} + offset)) << x << " " << y;
        }
    }
}

TEST_F(Drawing, EachCellOfASlicedPictureIsCutToItsOwnInk) {
    const Sprite frame = Sprite::Load("ui/vignette");
    const Atlas::Picture& picture = Pictures.FindPicture(frame, 1, SpriteTone::Colored);
    // Cells run from left to right and from the bottom row up, so 4 is the middle, empty in a
    // vignette, and 3 is the middle of the left edge. The region as a whole stays uncut, since the
    // cutting is done cell by cell.
    EXPECT_TRUE(picture.Cells[4].Blank);
    EXPECT_TRUE(picture.Cells[3].Cuts());
    EXPECT_FALSE(picture.Region.Ink.Cuts());

    const Bitmap& pixels = frame.Pixels();
    // Border and size are in the sprite's own units; this turns them into pixels of the bitmap.
    const float scale = static_cast<float>(pixels.Width()) / frame.Size().X;
    const Insets border = frame.Border();
    const Vector2 size = frame.Size() * scale;
    const std::array<float, 4> columns{0, border.Left * scale, size.X - border.Right * scale, size.X};
    // Descending, because bitmap rows count downwards while cells count upwards. For a cell,
    // rows[cell / 3 + 1] is therefore its smaller y and rows[cell / 3] its larger.
    const std::array<float, 4> rows{size.Y, size.Y - border.Bottom * scale, border.Top * scale, 0};
    for (int cell = 0; cell < 9; ++cell) {
        const InkOutline& ink = picture.Cells[cell];
        const Vector2 corner{columns[cell % 3], rows[cell / 3 + 1]};
        const Vector2 far{columns[cell % 3 + 1], rows[cell / 3]};
        for (int y = 0; y < pixels.Height(); ++y) {
            for (int x = 0; x < pixels.Width(); ++x) {
                const Vector2 centre{x + 0.5f, y + 0.5f};
                const bool read =
                    centre.X > corner.X - 1 && centre.X < far.X + 1 && centre.Y > corner.Y - 1 && centre.Y < far.Y + 1;
                if (!read || pixels.At(x, y).A == 0) continue;
                EXPECT_FALSE(ink.Blank) << cell;
                // The outline is in coordinates of its own cell, so the cell's corner is taken off
                // first. An outline that doesn't cut leaves the whole cell in place and has
                // nothing to check.
                if (ink.Cuts()) EXPECT_TRUE(ink.Holds(centre - corner)) << cell << ": " << x << " " << y;
            }
        }
    }
}

TEST_F(Drawing, WhatIsClearInAPictureIsLeftOutAndTheRestComesOutWhole) {
    App().Provide<Surface>(std::make_shared<OffscreenSurface>());
    ShowOnCanvas(R"({"Image": {"color": "#0000ff"}},
                    {"name": "It", "Rect": {"anchor": "top_left", "size": 128}, "Image": {}},
                    {"name": "Turned", "Rect": {"anchor": "top_left", "size": 128, "at": [400, -400], "pivot": 0.5},
                     "rotation": [0, 0, 90], "Image": {}})");
    // At 128 units the pictures are 64 pixels wide, one screen pixel for each of the bitmap. The
    // quarter disc covers about 1257 of the 4096, which leaves an outline with some margin well
    // below the half allowed for each picture.
    const Bitmap glow = CornerGlow(64, 40);
    for (const char* name : {"It", "Turned"}) Get<Image>(name).SetSprite(Sprite(glow));
    // The blue screen, and two quarters of a disc of 40 pixels instead of two squares of 64.
    EXPECT_LT(InkedArea(), 540 * 960 + 2 * 0.5f * 64 * 64);

    App().Instance<FrameRenderer>().Draw();
    const Bitmap shot = App().Instance<Surface>().Capture();
    for (int y = 0; y < glow.Height(); ++y) {
        for (int x = 0; x < glow.Width(); ++x) {
            const Pixel ink = glow.At(x, y);
            // Plain blending over the background. The corner pixel has an alpha of 250, so over
            // blue its blue channel is (50 * 250 + 255 * 5) / 255, about 54.
            const auto over = [&](int channel, int background) {
                return (channel * ink.A + background * (255 - ink.A)) / 255.f;
            };
            const Pixel seen = shot.At(x, y);
            EXPECT_NEAR(seen.R, over(ink.R, 0), 1.5) << x << " " << y;
            EXPECT_NEAR(seen.G, over(ink.G, 0), 1.5) << x << " " << y;
            EXPECT_NEAR(seen.B, over(ink.B, 255), 1.5) << x << " " << y;
        }
    }
}

TEST(SolidParts, HoldOnlyWhatFilteringFindsOpaque) {
    // An alpha of 254, one short of full, is already not solid, so the result is empty rather than
    // nearly everything.
    EXPECT_THAT(SolidPartsOf(Bitmap{64, 64, {255, 255, 255, 254}}, {0, 0, 64, 64}), testing::IsEmpty());
    // Beyond its edges a picture repeats its outermost pixels.
    EXPECT_THAT(SolidPartsOf(Bitmap{64, 64, {9, 9, 9, 255}}, {0, 0, 64, 64}), testing::ElementsAre(Rect{0, 0, 1, 1}));

    // An opaque disc that fades out at its rim.
    Bitmap disc{96, 80};
    for (int y = 0; y < disc.Height(); ++y) {
        for (int x = 0; x < disc.Width(); ++x) {
            // Positive inside a radius of 38 around (48, 40). Multiplied by 64 it reaches 255
            // about 4 pixels further in, so the disc is fully opaque to a radius of some 34 and
            // fades out beyond that.
            const float rim = 38 - std::hypot(x + 0.5f - 48, y + 0.5f - 40);
            disc.At(x, y) = {255, 0, 0, static_cast<std::uint8_t>(std::clamp(rim * 64, 0.f, 255.f))};
        }
    }
    // The second part starts on half a pixel and takes in just a piece of the disc, so a result
    // that was right only for whole pixels or whole pictures would fail.
    for (const Rect& part : {Rect{0, 0, 96, 80}, Rect{30.5f, 10, 50, 60}}) {
        const std::vector<Rect> solid = SolidPartsOf(disc, part);
        ASSERT_THAT(solid, testing::Not(testing::IsEmpty()));
        float area = 0;
        for (const Rect& fraction : solid) {
            // The rectangles come back as fractions of the part, not in pixels: an X of 0.5 in a
            // part that starts at 30.5 and is 50 wide lies at 55.5.
            const Vector2 low = part.Min() + Vector2{fraction.X * part.Width, fraction.Y * part.Height};
            const Vector2 high = low + Vector2{fraction.Width * part.Width, fraction.Height * part.Height};
            area += fraction.Width * fraction.Height * part.Width * part.Height;
            // Filtering within the rectangle reads the pixels whose centres lie less than one pixel beyond it.
            for (int y = 0; y < disc.Height(); ++y) {
                for (int x = 0; x < disc.Width(); ++x) {
                    const bool read =
                        x + 0.5f > low.X - 1 && x + 0.5f < high.X + 1 && y + 0.5f > low.Y - 1 && y + 0.5f < high.Y + 1;
                    if (read) EXPECT_EQ(disc.At(x, y).A, 255) << x << " " << y;
                }
            }
        }
        // Guards against results that are correct but too small to be of use; the opaque disc
        // itself covers over 3600 pixels.
        EXPECT_GT(area, 24 * 24) << part.X;
    }
}

// Covers counts from the lower left in pixels, so the red square of 100 at the top of a 960 high
// screen starts at 960 - 100 = 860. The translucent green and the turned square don't appear in
// it.
TEST_F(Drawing, WhatOpaquePicturesCoverIsLeftOutAndTheFrameStaysTheSame) {
    App().Provide<Surface>(std::make_shared<OffscreenSurface>());
    ShowOnCanvas(R"({"Image": {"color": ["#0000ff", 0.5]}},
                    {"Rect": {"anchor": "top_left", "size": 200}, "Image": {"color": "#ff0000"}},
                    {"Rect": {"anchor": "top_left", "size": 200, "at": [100, -100]}, "Image": {"color": ["#00ff00", 0.5]}},
                    {"Rect": {"anchor": "bottom_left", "size": 200, "pivot": 0.5, "at": [300, 300]},
                     "rotation": [0, 0, 30], "Image": {"color": "#ff0000"}},
                    {"Rect": {"anchor": "bottom_right", "size": 200}, "Image": {"gradient": ["#ffffff", "#000000"]}})");
    // The blue under the red square and under the opaque gradient is left out; the turned square covers nothing.
    const float half = 128 / 255.f;
    // The translucent blue loses two squares of 10000, and the green counts in full although it
    // overlaps the red. That makes 508400 pixels at 128/255, about 255197, and three opaque
    // squares of 10000: about 285197.
    EXPECT_NEAR(InkedArea(),
                half * 540 * 960 - 2 * half * 100 * 100 + 100 * 100 + half * 100 * 100 + 100 * 100 + 100 * 100, 5);
    ASSERT_FALSE(Triangles.Batches.empty());
    EXPECT_TRUE(Triangles.Batches.front().Opaque);
    // What the scene beneath may leave out, in whole pixels from the lower left.
    EXPECT_THAT(Triangles.Covers, testing::UnorderedElementsAre(Rect{0, 860, 100, 100}, Rect{440, 0, 100, 100}));

    App().Instance<FrameRenderer>().Draw();
    const Bitmap shot = App().Instance<Surface>().Capture();
    // One step per channel is allowed for rounding; alpha is not compared.
    const auto expectNear = [&](int x, int y, Pixel expected) {
        const Pixel seen = shot.At(x, y);
        EXPECT_NEAR(seen.R, expected.R, 1) << x << " " << y;
        EXPECT_NEAR(seen.G, expected.G, 1) << x << " " << y;
        EXPECT_NEAR(seen.B, expected.B, 1) << x << " " << y;
    };
    // Inside the red square and along its edges, just within and just beyond them.
    for (const int along : {0, 20, 49}) {
        // The positions along the edges stop at 49, since the green square begins at 50 and would
        // change the colours. Just beyond the red, the half opaque blue lies over black and gives
        // 128.
        expectNear(along, 0, {255, 0, 0});
        expectNear(99, along, {255, 0, 0});
        expectNear(100, along, {0, 0, 128});
        expectNear(along, 99, {255, 0, 0});
        expectNear(along, 100, {0, 0, 128});
    }
    // The green over the red, and over the blue.
    expectNear(75, 75, {128, 128, 0});
    // Half opaque green over what the blue has left: 128 * 127 / 255 is about 64.
    expectNear(120, 120, {0, 128, 64});
}

}  // namespace
}  // namespace Engine
