/*
 * Turns an icon statement into a bitmap. RenderIcon builds the model, reads the camera's setup
 * from the statement and has the Studio cut the model out on a clear background. Then it lays the
 * picture over an ink silhouette of itself and, if one is asked for, over a plain coloured back.
 * Both steps use Over, which expects colours that are not multiplied by their alpha, as
 * Studio::CutOut returns them.
 */
#include "content/models/Icons.h"

#include "content/models/Studio.h"
#include "engine/render/Mesh.h"
#include "engine/render/recipes/Arguments.h"
#include "engine/render/recipes/ModelBuilder.h"
#include "engine/render/recipes/RecipeBook.h"

namespace Tools {
namespace {

using namespace Base;
using namespace Engine;

// The alpha of 0 makes the silhouette start out clear; Silhouette raises only the alpha and leaves
// the colour.
constexpr Pixel Ink{58, 38, 30, 0};
constexpr int LargestSide = 2048;

/// The picture's silhouette in ink, grown by `width` pixels.
Bitmap Silhouette(const Bitmap& picture, float width) {
    Bitmap silhouette(picture.Width(), picture.Height(), Ink);
    const int reach = CeilToInt(width);
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            // The strength fades over the last pixel. With a width of 4, the offset (4, 0) gives 1
            // and counts in full, (4, 2) is 4.47 away and gives 0.53, and (4, 4) falls below 0 and
            // is skipped.
            const int strength = ToByte(width + 1 - std::hypot(static_cast<float>(dx), static_cast<float>(dy)));
            // The bounds keep both the source and the shifted pixel inside the picture: for a dy
            // of -3, y starts at 3 and writes to row 0. An outline that would pass the edge is cut
            // off there.
            for (int y = std::max(0, -dy); strength > 0 && y < picture.Height() - std::max(0, dy); ++y) {
                for (int x = std::max(0, -dx); x < picture.Width() - std::max(0, dx); ++x) {
                    uint8_t& alpha = silhouette.At(x + dx, y + dy).A;
                    // Takes the strongest of the overlapping copies; adding them up would harden
                    // the soft edge.
                    alpha = std::max(alpha, static_cast<uint8_t>(picture.At(x, y).A * strength / 255));
                }
            }
        }
    }
    return silhouette;
}

Vector3 FocusPoint(const RecipeValue& focus, const Model& model) {
    // A focus is either a word, which names a joint of the model, or a point.
    if (focus.Kind != RecipeValue::Kinds::Word) return focus.AsVector3();
    const int joint = model.FindJoint(focus.Word);
    if (joint < 0) throw RecipeError("There is no joint '" + focus.Word + "'");
    return model.Joints[joint].Position;
}

Studio::Setup ReadSetup(Engine::Arguments& arguments, const Model& model) {
    const Vector2 size = arguments.Option("size").value_or(RecipeValue::Of(192)).AsVector2();
    // Tested before rounding, so a side of 7.9 is refused although it would round to 8.
    if (std::min(size.X, size.Y) < 8 || std::max(size.X, size.Y) > LargestSide) {
        throw RecipeError(fmt::format("The size must be from 8 to {}", LargestSide));
    }
    // A zoom of 1 fills 0.9 of the picture, and a zoom of 0.5 fills 0.45.
    Studio::Setup setup{.Size = {RoundToInt(size.X), RoundToInt(size.Y)},
                        .Yaw = arguments.Number("yaw", -30),
                        .Pitch = arguments.Number("pitch", 25),
                        .Fill = 0.9f * arguments.Number("zoom", 1)};
    if (const auto focus = arguments.Option("focus")) {
        const Vector3 center = FocusPoint(*focus, model) + Vector3::Up * arguments.Number("y", 0);
        // The box takes a full size, hence the doubling: the usual radius of 0.5 gives a box one
        // unit wide. The options "y" and "radius" are read only when there is a focus.
        setup.Focus = Bounds::Around(center, Vector3::One * (2 * arguments.Number("radius", 0.5f)));
    }
    return setup;
}

}  // namespace

Bitmap RenderIcon(Studio& studio, const RecipeBook& book, const Statement& icon) {
    const Model model = ModelBuilder::BuildBody(book, icon);
    return icon.Attribute([&] {
        if (model.TriangleCount() == 0) throw RecipeError("The icon shows nothing");
        // The seed is fixed, so that the same recipe gives the same icon at each cook.
        Dice dice(0);
        Engine::Arguments arguments(icon, book.Palette(), dice);
        const Studio::Setup setup = ReadSetup(arguments, model);
        const auto back = arguments.Option("back");
        // An icon with a back gets no outline unless it asks for one; the others get 4 pixels.
        // Whatever is asked for is held between 0 and 16.
        const float outline = Clamp(arguments.Number("outline", back ? 0 : 4), 0, 16);
        // Must follow the last option that is read, or that option would count as unused.
        arguments.RejectUnused();

        Bitmap picture = studio.CutOut(model, setup);
        // The outline is made before the back is laid under, while the alpha still shows the shape
        // of the model.
        if (outline > 0) picture = Over(picture, Silhouette(picture, outline));
        if (!back) return picture;
        const Color color = back->AsColor();
        return Over(picture,
                    {picture.Width(), picture.Height(), {ToByte(color.R), ToByte(color.G), ToByte(color.B), 255}});
    });
}

// The back is taken by value and becomes the result. The loop indexes it by the front's pixel
// count, so it must not be smaller.
Bitmap Over(const Bitmap& front, Bitmap back) {
    for (size_t i = 0; i < front.Pixels().size(); ++i) {
        const Pixel over = front.Pixels()[i];
        Pixel& under = back.Pixels()[i];
        // What the front lets through of the back: a front alpha of 128 over an opaque back leaves
        // 127, which makes 255 together, and the colours mix as 128 to 127.
        const int showing = under.A * (255 - over.A) / 255;
        const int alpha = over.A + showing;
        // Where both pictures are clear there is no colour to mix, and the division below would be
        // by zero.
        if (alpha == 0) continue;
        const auto mix = [&](int a, int b) { return static_cast<uint8_t>((a * over.A + b * showing) / alpha); };
        under = {mix(over.R, under.R), mix(over.G, under.G), mix(over.B, under.B), static_cast<uint8_t>(alpha)};
    }
    return back;
}

}  // namespace Tools
