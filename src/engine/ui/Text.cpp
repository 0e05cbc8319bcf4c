/*
 * Shows a string, set directly or resolved from a key, by way of three cached stages: the shaped
 * layout, the lines broken for the rectangle's size, and the patches that are drawn. Shaped and
 * Broken bring the first two up to date and Paint the third, so queries and drawing share one
 * result. A new text, size or alignment goes through Reshape, which drops all three; a new colour
 * or strike drops only the patches.
 */
#include "engine/ui/Text.h"

#include "base/Text.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/draw/Painter.h"
#include "engine/ui/text/FixedTexts.h"
#include "engine/ui/text/FontLibrary.h"
#include "engine/ui/text/LineBreaker.h"
#include "engine/ui/text/TextPatches.h"

namespace Engine {

/// Each stage is made from the one before when it is first needed.
struct Text::Cache {
    /// What the patches were built for.
    struct Target {
        Rect Box;
        float Density = 0;
        int AtlasGeneration = 0;

        friend bool operator==(const Target&, const Target&) = default;
    };

    std::optional<TextLayout> Layout;
    // The rectangle's size that Block was broken for; its position does not matter to the lines.
    std::optional<Vector2> BrokenFor;
    TextBlock Block;
    std::optional<Target> PaintedFor;
    std::vector<Patch> Patches;
};

Text::Text() : Graphic(false), _cache(std::make_unique<Cache>()) {}

Text::~Text() = default;

void Text::Describe(Fields& field) {
    Graphic::Describe(field);
    field("text", _value);
    field("key", _key);
    field("font", _style.Face);
    field("size", _style.Size);
    field("spacing", _style.Spacing);
    field("minSize", _minSize);
    field("align", _alignment);
    field("fit", _fit);
    field("maxWidth", _maxWidth);
    field("wrap", _wrap);
    field("rich", _style.Rich);
    field("upper", _style.Upper);
    field("strike", _struck);
    field("outline", _outline);
    field("outlineColor", _outlineColor);
    field("shadow", _shadow);
}

void Text::SetText(std::string_view text) {
    // The subscription to language changes may live on, but with an empty key FollowKey returns at
    // once and leaves this text alone.
    _key.clear();
    Show(text);
}

void Text::SetKey(std::string key) {
    _key = std::move(key);
    FollowKey();
}

std::string Text::Shown() const {
    std::string shown;
    for (const StyledCharacter& character : ParseRichText(_value, _style)) AppendUtf8(shown, character.CodePoint);
    return shown;
}

void Text::SetFontSize(float size) {
    if (std::exchange(_style.Size, size) != size) Reshape();
}

void Text::SetRich(bool rich) {
    if (std::exchange(_style.Rich, rich) != rich) Reshape();
}

void Text::SetStruck(bool struck) {
    // The strike enters only when the patches are built, so the shaping and the lines stay.
    if (std::exchange(_struck, struck) != struck) _cache->PaintedFor.reset();
}

void Text::SetAlignment(Alignment alignment) {
    // Alignment decides in Broken whether the lines are balanced, so new patches alone would not
    // do.
    if (std::exchange(_alignment, alignment) != alignment) Reshape();
}

Vector2 Text::PreferredSize() const {
    const TextLayout& layout = *Shaped().Layout;
    // Does not look at the present rectangle, so Measure can set the width from it without feeding
    // back on itself.
    return layout.Balance(layout.Break(_wrap && _maxWidth > 0 ? _maxWidth : TextLayout::Unbounded)).Size;
}

float Text::DrawnSize() const {
    return _value.empty() ? _style.Size : _style.Size * Broken().Block.Scale;
}

bool Text::Overflows() const {
    return !_value.empty() && !Broken().Block.FitsIn(Rectangle().Size());
}

Rect Text::InkRect() const {
    const Rect box = Rectangle().LocalRect();
    if (_value.empty()) return {box.Center().X, box.Center().Y, 0, 0};
    const TextBlock& block = Broken().Block;
    float left = std::numeric_limits<float>::infinity(), right = -left;
    for (const TextLine& line : block.Lines) {
        const float start = LineStart(block, line, box, _alignment).X;
        left = std::min(left, start);
        right = std::max(right, start + line.Width);
    }
    if (left > right) left = right = box.Center().X;
    // With a factor of 0.5, a block 40 high in a box of 100 starts 30 above the lower edge, and
    // one of 140 starts 20 below it.
    const float bottom = box.Y + (box.Height - block.Size.Y) * PointOf(_alignment).Y;
    return {left, bottom, right - left, block.Size.Y};
}

std::u32string Text::MissingGlyphs() const {
    return Shaped().Layout->Missing();
}

std::vector<std::u32string> Text::ShownLines() const {
    const Cache& cache = Broken();
    const std::vector<ShapedGlyph>& glyphs = cache.Layout->Glyphs();
    std::u32string characters;
    for (const StyledCharacter& character : ParseRichText(_value, _style)) characters += character.CodePoint;
    std::vector<std::u32string> lines;
    for (const TextLine& line : cache.Block.Lines) {
        // Clusters index the characters left once the tags are parsed out. The range starts
        // inverted, so a line without glyphs yields an empty string, and taking the least and
        // greatest cluster needs no particular glyph order.
        std::size_t begin = characters.size(), end = 0;
        for (std::size_t glyph = line.Begin; glyph < line.End && glyph < glyphs.size(); ++glyph) {
            const std::size_t cluster = glyphs[glyph].Cluster;
            begin = std::min(begin, cluster);
            end = std::max(end, cluster + 1);
        }
        lines.push_back(begin < end && end <= characters.size() ? characters.substr(begin, end - begin) : U"");
    }
    return lines;
}

float Text::OffsetOf(std::size_t character) const {
    float offset = 0;
    for (const ShapedGlyph& glyph : Shaped().Layout->Glyphs()) {
        if (glyph.Cluster < character) offset += glyph.Advance;
    }
    return offset;
}

void Text::Measure(LayoutAxis axis) {
    if (axis == LayoutAxis::Vertical) {
        const TextBlock block = Shaped().Layout->Break(_wrap ? Rectangle().Width() : TextLayout::Unbounded);
        return Rectangle().SetSize(axis, block.Size.Y);
    }
    const float width = PreferredSize().X;
    // A preferred width of 420 with a greatest width of 300 gives 300. The greatest width is also
    // taken whole when a word has to be split at it, even if the balanced lines are narrower.
    const bool capped = _maxWidth > 0 && (width > _maxWidth || Shaped().Layout->Break(_maxWidth).SplitsWord);
    Rectangle().SetSize(axis, capped ? _maxWidth : width);
}

void Text::Paint(Painter& painter) {
    const Rect box = Rectangle().LocalRect();
    if (_value.empty() || Alpha() <= 0 || painter.IsCutAway(box)) return;

    Cache& cache = Broken();
    const Cache::Target target{box, painter.Current().Density, painter.Pictures().Generation()};
    // Alpha is left out of the look and applied on drawing, so a fade reuses the patches. A new
    // generation rebuilds them, because clearing the atlas gives its pictures new places.
    if (std::exchange(cache.PaintedFor, target) != target) {
        const TextLook look{Color().WithAlpha(1), Gradient(), _outline, _outlineColor, _shadow, _struck};
        cache.Patches =
            BuildTextPatches(*cache.Layout, cache.Block, box, _alignment, look, painter.Pictures(), target.Density);
    }
    for (const Patch& patch : cache.Patches) painter.Draw(patch, Base::Color::White.WithAlpha(Alpha()));
}

void Text::Awake() {
    FollowKey();
}

void Text::OnEnable() {
    if (_fit != Fit::None) InvalidateLayout();
}

void Text::OnRecolored() {
    _cache->PaintedFor.reset();
}

void Text::Show(std::string_view text) {
    // Laying out a text costs memory for each character, whatever its box: a text from outside has no limit of its own.
    std::size_t end = 0;
    for (std::size_t count = 0; end < text.size() && count < MostCharacters; ++count) NextCodePoint(text, end);
    // The string must outlive the view that is pointed at it below. Tags count towards the limit,
    // and the cut falls between code points: 2001 characters become 2000 and an ellipsis.
    const std::string cut = end < text.size() ? std::string(text.substr(0, end)) + "…" : std::string();
    if (!cut.empty()) text = cut;
    if (_value == text) return;
    _value = text;
    Reshape();
}

void Text::FollowKey() {
    if (_key.empty()) return;
    FixedTexts& texts = App().Instance<FixedTexts>();
    // Subscribes once, on the first key; each language change then calls FollowKey again, which
    // resolves the key anew.
    if (!_languageChanges.IsActive()) _languageChanges = texts.ChangeListener().Subscribe(this, &Text::FollowKey);
    Show(texts.Resolve(_key));
}

void Text::Reshape() {
    *_cache = {};
    if (_fit != Fit::None) InvalidateLayout();
}

Text::Cache& Text::Shaped() const {
    if (!_cache->Layout) {
        _cache->Layout.emplace(_value, _style, App().Instance<FontLibrary>(), App().Instance<LineBreaker>());
    }
    return *_cache;
}

Text::Cache& Text::Broken() const {
    Cache& cache = Shaped();
    const Vector2 size = Rectangle().Size();
    if (std::exchange(cache.BrokenFor, size) != size) {
        // The least scale is a ratio: a least size of 28 for a size of 56 lets the text shrink to
        // 0.5.
        cache.Block = cache.Layout->Shrink(size, _wrap, _minSize / _style.Size);
        const bool centred = PointOf(_alignment).X == 0.5f;
        if (centred) cache.Block = cache.Layout->Balance(std::move(cache.Block));
    }
    return cache;
}

}  // namespace Engine
