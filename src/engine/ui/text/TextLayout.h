#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/text/RichText.h"

namespace Engine {

class FontFace;
class FontLibrary;
class LineBreaker;

/// A glyph with the style of its character. Lengths are canvas units at the text's full size.
struct ShapedGlyph {
    const FontFace* Face = nullptr;
    unsigned Index = 0;
    StyledCharacter Character;
    /// The position of its character among those shown.
    unsigned Cluster = 0;
    float Advance = 0;
    Vector2 Offset;
    bool MayStartLine = false;
};

struct TextLine {
    /// The range of its glyphs, without the spaces and the break at its end.
    std::size_t Begin = 0, End = 0;
    float Width = 0;
    /// Down from the top of the text.
    float Baseline = 0;
};

/// The lines of a text at one scale.
struct TextBlock {
    std::vector<TextLine> Lines;
    Vector2 Size;
    float Scale = 1;
    /// A word was too long for a line of its own.
    bool SplitsWord = false;

    bool FitsIn(Vector2 box) const;
};

/// A text shaped once, which can then be broken into lines at any width and scale. Needs no GL.
class TextLayout {
public:
    static constexpr float Unbounded = std::numeric_limits<float>::infinity();
    /// The parts of a line above and below its baseline, as fractions of the font size. Capitals come out centred.
    static constexpr float Ascent = 0.95f, Descent = 0.25f;

    TextLayout() = default;
    /// Lines may break where the breaker's language lets them.
    TextLayout(std::string_view text, const TextStyle& style, FontLibrary& fonts, LineBreaker& breaker);

    const std::vector<ShapedGlyph>& Glyphs() const { return _glyphs; }

    /// The characters that no font has. Each is shown as the replacement character.
    const std::u32string& Missing() const { return _missing; }

    TextBlock Break(float width, float scale = 1) const;

    /// The lines at the largest scale, from `minScale` to 1, at which they fit the box with every word whole.
    TextBlock Shrink(Vector2 box, bool wrap, float minScale) const;

    /// The same number of lines, as even in length as they can be, so that no word is left alone on the last.
    TextBlock Balance(TextBlock block) const;

private:
    void ShapeRun(const FontFace& face, const std::vector<StyledCharacter>& characters, std::size_t begin,
                  std::size_t end);
    void MarkBreaks(const std::vector<StyledCharacter>& characters, LineBreaker& breaker);
    std::size_t LineEnd(std::size_t begin, float width, bool& splitsWord) const;
    void AddLine(TextBlock& block, std::size_t begin, std::size_t end) const;

    std::vector<ShapedGlyph> _glyphs;
    std::u32string _missing;
    TextStyle _style;
};

}  // namespace Engine
