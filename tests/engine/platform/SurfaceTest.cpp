/*
 * Draws known colours into an offscreen surface and checks the captured bitmap, then gives the PNG
 * reader whole, cut and oversized data.
 */
#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "base/Errors.h"
#include "engine/platform/OffscreenSurface.h"
#include "engine/platform/web/DownloadHandlerTexture.h"

namespace Engine {

TEST(Surface, CapturesTopRowFirstAndSurvivesPng) {
    OffscreenSurface surface{{2, 2}};
    surface.Resize({4, 3});
    glClearColor(0, 0, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    // OpenGL counts scissor rows from the bottom, so the red band is the lowest row: row 2 of 3 in
    // the bitmap, with blue left in row 0.
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 4, 1);
    glClearColor(1, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    const Bitmap picture = surface.Capture();
    EXPECT_EQ(picture.At(3, 0), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(picture.At(3, 2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(Bitmap::DecodePng(picture.EncodePng()), picture);
    EXPECT_THROW(Bitmap::DecodePng(picture.EncodePng().substr(0, 30)), Base::FormatError);
    EXPECT_EQ(Bitmap::SizeOfPng(picture.EncodePng()), (std::array{4, 3}));
    EXPECT_THROW(Bitmap::SizeOfPng(picture.EncodePng().substr(0, 12)), Base::FormatError);
}

TEST(Surface, AnImageLargerThanAllowedIsRefusedBeforeItIsUnpacked) {
    const std::string png = Bitmap(4, 3).EncodePng();
    // Four bytes a pixel make 48, and a size equal to the limit still passes.
    EXPECT_EQ(Bitmap::DecodePng(png, 4 * 3 * 4).Width(), 4);
    EXPECT_THROW(Bitmap::DecodePng(png, 4 * 3 * 4 - 1), Base::FormatError);

    // The header says 8192 by 8192, which would take 256 MiB.
    std::string forged = png;
    // A PNG keeps its width and height big-endian in bytes 16 to 23. The explicit length keeps the
    // literal's zero bytes, the first of which would otherwise end the string.
    forged.replace(16, 8, std::string("\0\0\x20\0\0\0\x20\0", 8));
    try {
        Bitmap::DecodePng(forged, DownloadHandlerTexture::MaxPixelBytes);
        ADD_FAILURE() << "the image was unpacked";
    } catch (const Base::FormatError& error) {
        EXPECT_STREQ(error.what(), "an image of 8192x8192 is larger than 67108864 bytes");
    }
}

}  // namespace Engine
