/*
 * Opens one font file with two libraries: HarfBuzz turns characters into positioned glyphs, and
 * FreeType draws them. Both open face 0 of the file, so a glyph index that Shape returns can be
 * given to Rasterize. Shape measures in fractions of the font size, Rasterize in pixels. The const
 * methods still write to the shared handles (the buffer, the face's size and glyph slot, the
 * stroker), so calls on one object must not run at the same time.
 */
#include "engine/ui/text/FontFace.h"

#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "base/Errors.h"

namespace Engine {
namespace {

template <auto Release>
struct Releaser {
    // The release function is part of the type, so an owning pointer stores nothing besides the
    // handle.
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

/// FreeType counts in 64ths of a pixel.
FT_Pos Fixed(float pixels) {
    // For example, 1.5 pixels become 96.
    return RoundToInt(pixels * 64);
}

GlyphCoverage CoverageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphCoverage coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left, glyph.top};
    coverage.Alpha.reserve(std::size_t{bitmap.width} * bitmap.rows);
    for (int row = 0; row < coverage.Height; ++row) {
        // Rows lie `pitch` bytes apart, which can be more than the width, so they are copied one
        // by one into a tightly packed array.
        const std::uint8_t* begin = bitmap.buffer + std::ptrdiff_t{row} * bitmap.pitch;
        coverage.Alpha.insert(coverage.Alpha.end(), begin, begin + bitmap.width);
    }
    return coverage;
}

/// Adds the coverage of a glyph to that of the stroke round it, which leaves the middle of thick stems open.
void FillStroke(GlyphCoverage& stroke, const GlyphCoverage& glyph) {
    for (int y = 0; y < glyph.Height; ++y) {
        for (int x = 0; x < glyph.Width; ++x) {
            // Left counts rightwards from the pen but Top counts upwards, hence the opposite
            // signs. A glyph at Left 2, Top 10 in a stroke at Left 0, Top 12 lands two columns in
            // and two rows down.
            const int column = x + glyph.Left - stroke.Left;
            const int row = y + stroke.Top - glyph.Top;
            if (column < 0 || column >= stroke.Width || row < 0 || row >= stroke.Height) continue;
            std::uint8_t& alpha = stroke.Alpha[row * stroke.Width + column];
            // The sum is an int before it is capped: 200 + 100 gives 255, where a byte would wrap
            // to 44.
            alpha = static_cast<std::uint8_t>(std::min(alpha + glyph.Alpha[y * glyph.Width + x], 255));
        }
    }
}

/// Draws the glyph in the slot, or with a stroker the line along its edge.
GlyphCoverage Draw(FT_GlyphSlot slot, FT_Stroker stroker) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return {};
    // Both calls replace the pointer and destroy the glyph it held, so ownership is taken only
    // afterwards, of whichever glyph is left.
    const bool drawn = (!stroker || FT_Glyph_Stroke(&glyph, stroker, true) == 0) &&
                       FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner{glyph};
    return drawn ? CoverageOf(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphCoverage{};
}

}  // namespace

// Members are destroyed from last to first, so the stroker and the face go before the library that
// made them. Keep Library at the top.
struct FontFace::Handles {
    Owned<FT_LibraryRec_, FT_Done_FreeType> Library;
    Owned<FT_FaceRec, FT_Done_Face> Face;
    Owned<FT_StrokerRec_, FT_Stroker_Done> Stroker;
    Owned<hb_font_t, hb_font_destroy> Font;
    Owned<hb_buffer_t, hb_buffer_destroy> Buffer{hb_buffer_create()};
};

FontFace::FontFace(const std::filesystem::path& file, float thickening)
    : _handles(std::make_unique<Handles>()), _thickening(thickening) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker stroker = nullptr;
    const bool opened = FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0 &&
                        FT_Stroker_New(library, &stroker) == 0;
    // The handles are stored before the check, so that the exception releases whatever did open.
    _handles->Library.reset(library);
    _handles->Face.reset(face);
    _handles->Stroker.reset(stroker);
    if (!opened) throw IoError(fmt::format("cannot read the font {}", file.string()));

    const Owned<hb_blob_t, hb_blob_destroy> blob{hb_blob_create_from_file(file.c_str())};
    const Owned<hb_face_t, hb_face_destroy> shapingFace{hb_face_create(blob.get(), 0)};
    // The HarfBuzz font keeps its own references to the face and the blob, so the local owners may
    // let go here.
    _handles->Font.reset(hb_font_create(shapingFace.get()));
}

// Defined here because destroying the handles needs their complete type.
FontFace::~FontFace() = default;

bool FontFace::Has(char32_t codePoint) const {
    hb_codepoint_t glyph = 0;
    return hb_font_get_nominal_glyph(_handles->Font.get(), codePoint, &glyph) != 0;
}

std::vector<RunGlyph> FontFace::Shape(std::u32string_view run) const {
    // Without ligatures a caret can stand between any two letters.
    static constexpr hb_feature_t NoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, 0, ~0u};
    // One buffer serves each call. Clearing it also forgets the direction and script of the
    // previous run.
    hb_buffer_t* buffer = _handles->Buffer.get();
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(run.data()), static_cast<int>(run.size()), 0,
                        -1);
    // Guessing fills in only what is unset, so the direction has to be set before it to stay left
    // to right for each script.
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_handles->Font.get(), buffer, &NoLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, nullptr);
    // A new HarfBuzz font measures in the font's own units: an advance of 500 with 1000 units to
    // the em becomes 0.5.
    const float unit = 1.f / _handles->Face->units_per_EM;
    std::vector<RunGlyph> glyphs(count);
    for (unsigned i = 0; i < count; ++i) {
        const hb_glyph_position_t& position = positions[i];
        glyphs[i] = {infos[i].codepoint,
                     infos[i].cluster,
                     position.x_advance * unit,
                     {position.x_offset * unit, position.y_offset * unit}};
    }
    return glyphs;
}

// Size, loading, emboldening and shift must come in this order, as each works on what the one
// before left in the face. When the size or the glyph is refused, the coverage is empty.
GlyphCoverage FontFace::Rasterize(unsigned glyph, float pixelSize, float outline, float shift) const {
    FT_Face face = _handles->Face.get();
    if (FT_Set_Char_Size(face, 0, Fixed(pixelSize), 72, 72) != 0) return {};
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return {};

    // Emboldening grows the shape to the right and upwards only.
    const float growth = _thickening * pixelSize;
    if (growth > 0) FT_Outline_Embolden(&face->glyph->outline, Fixed(growth));
    // Half the growth is taken back on both axes to keep the glyph centred: growth of 2 pixels
    // moves it 1 left and 1 down.
    FT_Outline_Translate(&face->glyph->outline, Fixed(shift - growth / 2), Fixed(-growth / 2));
    GlyphCoverage body = Draw(face->glyph, nullptr);
    // A glyph without pixels, such as a space, has no edge to stroke.
    if (outline <= 0 || body.Alpha.empty()) return body;

    FT_Stroker_Set(_handles->Stroker.get(), Fixed(outline), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Draw works on a copy of the slot's glyph, so the outline is still there, thickened and
    // shifted, for this second pass.
    GlyphCoverage stroke = Draw(face->glyph, _handles->Stroker.get());
    FillStroke(stroke, body);
    return stroke;
}

}  // namespace Engine
