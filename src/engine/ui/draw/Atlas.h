#pragma once

#include <array>
#include <map>
#include <span>
#include <vector>

#include "engine/platform/Bitmap.h"
#include "engine/ui/Sprite.h"

namespace Engine {

class FontFace;

/// Where a picture has ink. Beyond these eight lines, which run along its edges and its diagonals, every pixel that
/// filtering could read is clear, so what is drawn there leaves the screen as it was. In the picture's own pixels,
/// from its upper left corner.
struct InkOutline {
    /// The eight directions, each a step of -1, 0 or 1 along x and y.
    static constexpr std::array<std::array<int, 2>, 8> Directions{
        {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}};

    /// The picture's size. Zero where its ink reaches so close to its edges that cutting would not pay.
    float Width = 0, Height = 0;
    /// How far the ink reaches along each direction.
    std::array<float, 8> Reach{};
    /// Not a single pixel shows.
    bool Blank = false;

    bool Cuts() const { return Width > 0; }
    /// Whether a point, in pixels from the upper left corner, lies within the lines.
    bool Holds(Vector2 pixel) const;
    /// How long a stretch of the row at `y` lies within the lines, in a picture that wide.
    float Span(float y, float width) const;
    /// Cuts only where they leave out enough to pay for the corners that they add.
    static InkOutline Of(const Bitmap& pixels);
    /// Of a part of the pixels, from its upper left corner, as though it were a picture of its own.
    static InkOutline Of(const Bitmap& pixels, const Rect& part);
};

/// Rectangles of a picture where every pixel that filtering could read is fully opaque, as fractions of the
/// picture from its upper left corner. Only the large ones, and only a few.
std::vector<Rect> SolidPartsOf(const Bitmap& pixels, const Rect& part);

/// Where a picture lies in the atlas. `Uv` starts at the picture's lower left corner.
struct AtlasRegion {
    int Page = 0;
    Rect Uv;
    /// Only for a whole sprite.
    InkOutline Ink;
    /// Only for a whole sprite; held by the atlas.
    std::span<const Rect> Solid;

    /// The part at fractions of the whole.
    AtlasRegion Part(const Rect& fractions) const {
        return {Page, Rect::Between(PointIn(Uv, fractions.Min()), PointIn(Uv, fractions.Max()))};
    }
};

/// A silhouette is white wherever the sprite is not transparent.
enum class SpriteTone { Colored, Grey, Silhouette };

/// One drawing of a glyph. Lengths are quarters of a pixel.
struct GlyphKey {
    static constexpr int Steps = 4;

    const FontFace* Face = nullptr;
    unsigned Index = 0;
    int Size = 0;
    int Outline = 0;
    int Shift = 0;

    friend auto operator<=>(const GlyphKey&, const GlyphKey&) = default;
};

struct AtlasGlyph {
    AtlasRegion Region;
    /// In pixels from the pen. Empty for a space.
    Rect Box;
};

/// Glyphs and sprites share a few textures, filled as they are needed at the size at which they are shown. So a canvas
/// is one draw, and needs nothing dearer than one bilinear sample a pixel. Pixels are premultiplied. Needs no GL.
class Atlas {
public:
    static constexpr int PageSize = 2048;

    struct Upload {
        int Page = 0, X = 0, Y = 0;
        Bitmap Pixels;
    };

    /// A sprite's region, and for a sliced one the ink and the solid parts of each of its nine cells, by rows from
    /// the lower left.
    struct Picture {
        AtlasRegion Region;
        std::array<InkOutline, 9> Cells;
        std::array<std::vector<Rect>, 9> CellSolid;
        std::vector<Rect> Solid;
    };

    Atlas();

    /// `pixelsPerTexel` is how large one of the sprite's own pixels comes out on the screen.
    AtlasRegion Find(const Sprite& sprite, float pixelsPerTexel, SpriteTone tone) {
        return FindPicture(sprite, pixelsPerTexel, tone).Region;
    }
    /// Good until the next `Trim`.
    const Picture& FindPicture(const Sprite& sprite, float pixelsPerTexel, SpriteTone tone);
    const AtlasGlyph& Find(const GlyphKey& glyph);
    AtlasRegion White() const { return _white; }

    /// Call between frames. Starts afresh once too much that is no longer shown has piled up.
    void Trim();
    /// Changes whenever the regions handed out so far become void.
    int Generation() const { return _generation; }

    /// What has been added since the last call.
    std::vector<Upload> TakeUploads() { return std::exchange(_uploads, {}); }
    /// The pages in use; those beyond them hold nothing since the last fresh start.
    int Pages() const { return static_cast<int>(_skylines.size()); }

private:
    /// A stretch of a page's width, filled from the top down to `Y`.
    struct Segment {
        int X = 0, Y = 0, Width = 0;
    };
    /// Where a picture goes: the page, and its upper left corner.
    struct Place {
        int Page = 0, X = 0, Y = 0;
    };

    void Clear();
    AtlasRegion Add(const Bitmap& pixels);
    /// As high up as it fits on the first page where it fits, else on a new page.
    Place PlaceFor(int width, int height);

    std::map<std::tuple<Sprite, int, SpriteTone>, Picture> _sprites;
    std::map<GlyphKey, AtlasGlyph> _glyphs;
    /// For each page, the lower edge of what it holds, from left to right.
    std::vector<std::vector<Segment>> _skylines;
    std::vector<Upload> _uploads;
    AtlasRegion _white;
    int _generation = 0;
    int _framesSinceClear = 0;
};

}  // namespace Engine
