/*
 * Flattens marked-up UTF-8 into characters that each carry their full style. ParseRichText goes
 * through the bytes once and offers what follows each `<` to OpenTags, which either changes its
 * state, so that the tag vanishes, or refuses, so that the bracket is read as ordinary text. A tag
 * that is never closed lasts to the end of the text.
 */
#include "engine/ui/text/RichText.h"

#include <charconv>

#include "base/Text.h"

namespace Engine {
namespace {

// Counts the bytes after `<` with the closing bracket, so a tag's content has at most 31. It also
// bounds the search after a stray `<`.
constexpr std::size_t MaxTagLength = 32;
constexpr float MaxTagSize = 400;

// Grey is dark enough for a small note to be read on the parchment, such as the details under an alert's message.
constexpr std::pair<std::string_view, unsigned> NamedColors[] = {
    {"black", 0x000000},  {"white", 0xFFFFFF},  {"grey", 0x5E5E5E},   {"gray", 0x5E5E5E},
    {"red", 0xE0483C},    {"green", 0x4C9A2A},  {"blue", 0x3487D6},   {"cyan", 0x3CC6D8},
    {"yellow", 0xFFD34E}, {"orange", 0xF2902B}, {"purple", 0x9659C9},
};

std::optional<Color> ParseTagColor(std::string_view value) {
    for (const auto& [name, hex] : NamedColors) {
        if (EqualsIgnoreCase(name, value)) return Color::Rgb(hex);
    }
    if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
    unsigned hex = 0;
    const char* end = value.data() + value.size();
    // Parsing must reach the end of the value: "#12G456" stops at the G and is refused.
    if (std::from_chars(value.data() + 1, end, hex, 16).ptr != end) return std::nullopt;
    // Nine characters carry alpha in the last byte: "#FF000080" is red at 128 / 255, about half
    // opaque.
    return value.size() == 7 ? Color::Rgb(hex) : Color::Rgb(hex >> 8).WithAlpha((hex & 255) / 255.f);
}

std::optional<float> ParseTagSize(std::string_view value, float baseSize) {
    const bool relative = value.ends_with('%');
    if (relative) value.remove_suffix(1);
    const auto number = TryParseFloat(value);
    if (!number) return std::nullopt;
    // A percentage is of the text's base size, not of the enclosing tag: with a base of 40, "50%"
    // gives 20 even inside `<size=80>`.
    const float size = relative ? baseSize * *number / 100 : *number;
    return size >= 1 && size <= MaxTagSize ? std::optional(size) : std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
    // The length check keeps a lone quote from counting as both the opening and the closing one.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

/// The tags that are open at one place in a text.
class OpenTags {
public:
    explicit OpenTags(float baseSize) : _baseSize(baseSize) {}

    /// Takes what stands between the brackets. False when that is no tag.
    bool Apply(std::string_view tag) { return tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag); }

    // The innermost open size and colour win; without one, the base size holds and the tint stays
    // empty.
    StyledCharacter Style(char32_t codePoint) const {
        return {codePoint, _sizes.empty() ? _baseSize : _sizes.back(),
                _colors.empty() ? std::nullopt : std::optional(_colors.back()), _bold > 0, _struck > 0};
    }

private:
    template <class T>
    static bool Push(std::vector<T>& stack, std::optional<T> value) {
        if (value) stack.push_back(*value);
        return value.has_value();
    }

    template <class T>
    static void Pop(std::vector<T>& stack) {
        // A closing tag with nothing to close changes nothing, yet still counts as a tag and
        // disappears from the text.
        if (!stack.empty()) stack.pop_back();
    }

    bool Open(std::string_view tag) {
        if (tag.starts_with("size=")) return Push(_sizes, ParseTagSize(Unquoted(tag.substr(5)), _baseSize));
        if (tag.starts_with("color=")) return Push(_colors, ParseTagColor(Unquoted(tag.substr(6))));
        if (tag != "b" && tag != "s") return false;
        // Depths are counted, so in `<b><b>x</b>y</b>` the y is still bold.
        ++(tag == "b" ? _bold : _struck);
        return true;
    }

    bool Close(std::string_view name) {
        if (name == "size") {
            Pop(_sizes);
        } else if (name == "color") {
            Pop(_colors);
        } else if (name == "b" || name == "s") {
            int& depth = name == "b" ? _bold : _struck;
            // Stopping at zero keeps a stray closing tag from cancelling a later opening one.
            depth = std::max(depth - 1, 0);
        } else {
            return false;
        }
        return true;
    }

    float _baseSize;
    std::vector<float> _sizes;
    std::vector<Color> _colors;
    int _bold = 0;
    int _struck = 0;
};

bool IsUnprintable(char32_t codePoint) {
    return (codePoint < U' ' && codePoint != U'\n') || (codePoint >= 0x7F && codePoint < 0xA0);
}

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text, const TextStyle& style) {
    std::vector<StyledCharacter> characters;
    characters.reserve(text.size());
    OpenTags tags{style.Size};
    for (std::size_t position = 0; position < text.size();) {
        if (style.Rich && text[position] == '<') {
            const std::string_view ahead = text.substr(position + 1, MaxTagLength);
            const std::size_t length = ahead.find('>');
            if (length != std::string_view::npos && tags.Apply(ahead.substr(0, length))) {
                // The 2 stands for the brackets: `<b>` has length 1 and takes 3 bytes.
                position += length + 2;
                continue;
            }
        }
        const char32_t read = NextCodePoint(text, position);
        // Tabs become spaces before the check below, which would drop them as control characters.
        const char32_t codePoint = read == U'\t' ? U' ' : read;
        if (IsUnprintable(codePoint)) continue;
        if (!style.Upper) {
            characters.push_back(tags.Style(codePoint));
            continue;
        }
        // One character may become several capitals, which all take its style.
        for (const char32_t capital : DecodeUtf8(ToUpper(EncodeUtf8({&codePoint, 1})))) {
            characters.push_back(tags.Style(capital));
        }
    }
    return characters;
}

}  // namespace Engine
