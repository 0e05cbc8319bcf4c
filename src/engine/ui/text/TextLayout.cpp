/*
 * Shapes a text once, then breaks the stored glyphs into lines for whatever width and scale is
 * asked. The constructor finds a face for each character, shapes stretches that share a face, and
 * last marks where lines may start, which needs the finished glyphs. Break fills lines greedily
 * from those marks, while Shrink and Balance search by calling it again and again. A block's lines
 * are index ranges into the glyphs, so it has meaning only beside the layout that made it.
 */
#include "engine/ui/text/TextLayout.h"

#include <algorithm>

#include "engine/ui/text/FontFace.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/LineBreaker.h"

namespace Engine {
namespace {

constexpr char32_t Replacement = U'\uFFFD';
/// Rounding must not wrap a text in a box that was sized to it.
constexpr float Tolerance = 0.25f;
// Each step halves the range, so six narrow it to a 64th.
constexpr int SearchSteps = 6;

// A no-break space is not among these, so it keeps its width at the end of a line.
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\n' || c == U'\u3000' || c == U'\u200B';
}

}  // namespace

bool TextBlock::FitsIn(Vector2 box) const {
    // Break already lets a line pass the width by one tolerance; the second one absorbs rounding
    // on top of that.
    return !SplitsWord && Size.X <= box.X + 2 * Tolerance && Size.Y <= box.Y + 2 * Tolerance;
}

TextLayout::TextLayout(std::string_view text, const TextStyle& style, FontLibrary& fonts, LineBreaker& breaker)
    : _style(style) {
    std::vector<StyledCharacter> characters = ParseRichText(text, style);
    std::vector<const FontFace*> faces;
    for (StyledCharacter& character : characters) {
        const char32_t drawn = character.CodePoint == U'\n' ? U' ' : character.CodePoint;
        const FontFace* face = fonts.Find(drawn, style.Face, character.Bold);
        if (!face) {
            // The original character is noted as missing while the replacement takes its place.
            _missing += std::exchange(character.CodePoint, Replacement);
            face = fonts.Find(Replacement, style.Face, character.Bold);
        }
        faces.push_back(face);
    }
    // Only a change of face ends a run. Sizes may differ within one, since shaped lengths are
    // fractions that ShapeRun multiplies by each character's own size.
    for (std::size_t begin = 0, end = 0; begin < characters.size(); begin = end) {
        while (end < characters.size() && faces[end] == faces[begin]) ++end;
        ShapeRun(*faces[begin], characters, begin, end);
    }
    MarkBreaks(characters, breaker);
}

void TextLayout::ShapeRun(const FontFace& face, const std::vector<StyledCharacter>& characters, std::size_t begin,
                          std::size_t end) {
    std::u32string run;
    // A line feed is shaped as a space, which keeps one code point per character, so that clusters
    // still index `characters`. The glyph's own character remains the line feed, for LineEnd to
    // find.
    for (std::size_t i = begin; i < end; ++i) run += characters[i].CodePoint == U'\n' ? U' ' : characters[i].CodePoint;
    for (const RunGlyph& glyph : face.Shape(run)) {
        const auto cluster = static_cast<unsigned>(begin + glyph.Cluster);
        const StyledCharacter& character = characters[cluster];
        // Glyphs without an advance, such as combining marks, get no spacing and stay on their
        // letter. For the others half of it goes before the glyph and half after.
        const float spacing = glyph.Advance > 0 ? _style.Spacing : 0;
        const Vector2 offset = glyph.Offset + Vector2{spacing / 2, 0};
        _glyphs.push_back({&face, glyph.Index, character, cluster, (glyph.Advance + spacing) * character.Size,
                           offset * character.Size});
    }
}

void TextLayout::MarkBreaks(const std::vector<StyledCharacter>& characters, LineBreaker& breaker) {
    std::u32string codePoints;
    codePoints.reserve(characters.size());
    for (const StyledCharacter& character : characters) codePoints += character.CodePoint;
    const std::vector<bool> starts = breaker.LineStarts(codePoints);
    for (std::size_t i = 1; i < _glyphs.size(); ++i) {
        // A line starts only where a cluster does, so that no glyph of a character is parted from the rest.
        _glyphs[i].MayStartLine = _glyphs[i - 1].Cluster != _glyphs[i].Cluster && starts[_glyphs[i].Cluster];
    }
}

// Returns the index after the line's last glyph, which is past `begin` whenever a glyph is left,
// so Break always moves on. With advances of 30 and a width of 100, "ab cd" overflows at the c
// (120) and breaks there, at index 3.
std::size_t TextLayout::LineEnd(std::size_t begin, float width, bool& splitsWord) const {
    std::size_t lastBreak = begin;
    float pen = 0;
    for (std::size_t i = begin; i < _glyphs.size(); ++i) {
        const ShapedGlyph& glyph = _glyphs[i];
        // The line feed belongs to the line it ends, so one at the very end of a text adds no
        // empty line.
        if (glyph.Character.CodePoint == U'\n') return i + 1;
        if (glyph.MayStartLine) lastBreak = i;
        pen += glyph.Advance;
        // Spaces may hang over the edge because AddLine trims them, and the first glyph is taken
        // however narrow the width.
        if (pen <= width || i == begin || IsSpace(glyph.Character.CodePoint)) continue;
        if (lastBreak > begin) return lastBreak;
        splitsWord = true;
        return i;
    }
    return _glyphs.size();
}

void TextLayout::AddLine(TextBlock& block, std::size_t begin, std::size_t end) const {
    while (end > begin && IsSpace(_glyphs[end - 1].Character.CodePoint)) --end;
    float width = 0;
    // An empty line takes the style's size, so that blank lines keep their height.
    float size = begin == end ? _style.Size : 0;
    for (std::size_t i = begin; i < end; ++i) {
        width += _glyphs[i].Advance * block.Scale;
        size = std::max(size, _glyphs[i].Character.Size);
    }
    size *= block.Scale;
    // The baseline is measured from the height of the lines above, so this must come before the
    // block grows.
    block.Lines.push_back({begin, end, width, block.Size.Y + size * Ascent});
    block.Size = {std::max(block.Size.X, width), block.Size.Y + size * (Ascent + Descent)};
}

TextBlock TextLayout::Break(float width, float scale) const {
    TextBlock block{.Scale = scale};
    for (std::size_t begin = 0; begin < _glyphs.size();) {
        // The width is divided by the scale because advances are stored unscaled: 100 at scale 0.5
        // admits 200.5.
        const std::size_t end = LineEnd(begin, (width + Tolerance) / scale, block.SplitsWord);
        AddLine(block, begin, end);
        begin = end;
    }
    return block;
}

TextBlock TextLayout::Shrink(Vector2 box, bool wrap, float minScale) const {
    const float width = wrap ? box.X : Unbounded;
    TextBlock best = Break(width);
    if (minScale >= 1 || best.FitsIn(box)) return best;

    // From here `best` fits and `tooLarge` does not. With a minimum of 0.5 the first try is 0.75,
    // then 0.875 or 0.625. If even the minimum overflows, the loop is skipped and that block is
    // returned.
    best = Break(width, minScale);
    float tooLarge = 1;
    for (int step = 0; step < SearchSteps && best.FitsIn(box); ++step) {
        TextBlock tried = Break(width, (best.Scale + tooLarge) / 2);
        if (tried.FitsIn(box)) {
            best = std::move(tried);
        } else {
            tooLarge = tried.Scale;
        }
    }
    return best;
}

// Looks for the narrowest width that needs no more lines or height, which evens out the lines. A
// block 200 wide is tried at 150 first, and each success continues from the new block's widest
// line.
TextBlock TextLayout::Balance(TextBlock block) const {
    if (block.Lines.size() < 2 || block.SplitsWord) return block;
    float tooNarrow = block.Size.X / 2;
    for (int step = 0; step < SearchSteps; ++step) {
        const float width = (tooNarrow + block.Size.X) / 2;
        TextBlock tried = Break(width, block.Scale);
        if (!tried.SplitsWord && tried.Lines.size() == block.Lines.size() && tried.Size.Y <= block.Size.Y) {
            block = std::move(tried);
        } else {
            tooNarrow = width;
        }
    }
    return block;
}

}  // namespace Engine
