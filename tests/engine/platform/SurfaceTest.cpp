#include <GLES3/gl3.h>
#include <gmock/gmock.h>

#include "base/Errors.h"
#include "engine/platform/OffscreenSurface.h"

namespace Engine {

TEST(Surface, CapturesTopRowFirstAndSurvivesPng) {
    OffscreenSurface surface{{2, 2}};
    surface.Resize({4, 3});
    glClearColor(0, 0, 1, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, 4, 1);
    glClearColor(1, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);

    const Bitmap picture = surface.Capture();
    EXPECT_EQ(picture.At(3, 0), (Pixel{0, 0, 255, 255}));
    EXPECT_EQ(picture.At(3, 2), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(Bitmap::DecodePng(picture.EncodePng()), picture);
    EXPECT_THROW(Bitmap::DecodePng(picture.EncodePng().substr(0, 30)), Base::FormatError);
}

}  // namespace Engine
