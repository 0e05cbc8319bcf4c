#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/text/TextStyle.h"

namespace Engine {

/// Rich text in a rectangle. It wraps, and shrinks as far as its least size when it does not fit.
class Text final : public Graphic {
public:
    /// Nothing smaller can be read on a phone.
    static constexpr float SmallestSize = 28;
    /// No box holds more: a longer text is cut there and ends in an ellipsis.
    static constexpr std::size_t MostCharacters = 2000;

    Text();
    ~Text() override;

    void Describe(Fields& field) override;

    /// With its tags.
    const std::string& Value() const { return _value; }
    /// Replaces the key too. A text of more than `MostCharacters` is cut.
    void SetText(std::string_view text);
    /// The localisation key that it shows, or empty.
    const std::string& Key() const { return _key; }
    void SetKey(std::string key);
    /// As the player reads it: without tags.
    std::string Shown() const;

    float FontSize() const { return _style.Size; }
    const TextStyle& Style() const { return _style; }
    /// The size its letters are drawn at, once it has shrunk to fit its box.
    float DrawnSize() const;
    /// Canvas units at its full size; 0 without one. A shadow is a second copy of the outline below the text.
    float Outline() const { return _outline; }
    Base::Color OutlineColor() const { return _outlineColor; }
    float Shadow() const { return _shadow; }
    void SetFontSize(float size);
    void SetRich(bool rich);
    void SetStruck(bool struck);
    void SetAlignment(Alignment alignment);

    /// At its full size, wrapped only at its greatest width.
    Vector2 PreferredSize() const;
    /// Whether it is too large for its rectangle even at its least size, or has to split a word.
    bool Overflows() const;
    /// What its lines cover in its own space, as they are drawn; it reaches beyond the rectangle when it overflows.
    Rect InkRect() const;
    /// How far its outline reaches past its letters on each side, in its own units.
    float OutlineWidth() const { return _outline; }
    /// The characters that no font has.
    std::u32string MissingGlyphs() const;
    /// What each of its lines shows, as they are drawn in its rectangle, without the spaces at their ends.
    std::vector<std::u32string> ShownLines() const;
    /// How far along a single line the character at that position starts.
    float OffsetOf(std::size_t character) const;

    bool FitsContent(LayoutAxis axis) const override { return Fits(_fit, axis); }
    void Measure(LayoutAxis axis) override;
    void Paint(Painter& painter) override;

private:
    struct Cache;

    void Awake() override;
    void OnEnable() override;
    void OnRecolored() override;

    void Show(std::string_view text);
    void FollowKey();
    void Reshape();
    /// The cache with the text shaped, and with it broken into lines for the present rectangle.
    Cache& Shaped() const;
    Cache& Broken() const;

    std::string _value;
    std::string _key;
    TextStyle _style;
    float _minSize = SmallestSize;
    Alignment _alignment = Alignment::Center;
    Fit _fit = Fit::None;
    /// Limits a text that fits its width; 0 does not.
    float _maxWidth = 0;
    bool _wrap = true;
    bool _struck = false;
    float _outline = 0;
    float _shadow = 0;
    Base::Color _outlineColor = Base::Color::Black;
    Subscription _languageChanges;
    std::unique_ptr<Cache> _cache;
};

}  // namespace Engine
