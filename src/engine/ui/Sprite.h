#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/Geometry.h"

namespace Engine {

class Bitmap;

/// A picture for the interface, or none. Cheap to copy; its pixels are read when they are first needed.
class Sprite {
public:
    Sprite() = default;
    /// A picture made at run time, one pixel to the canvas unit.
    explicit Sprite(Bitmap pixels);

    /// The cooked sprite of that name, such as "glyphs/star"; none when there is no such sprite.
    static Sprite Find(std::string_view name);
    /// As `Find`, but throws a `ContentError` for an unknown name.
    static Sprite Load(std::string_view name);

    explicit operator bool() const { return _source != nullptr; }
    const std::string& Name() const;
    /// In canvas units.
    Vector2 Size() const;
    /// In its own pixels.
    Vector2 PixelSize() const;
    /// The edges that keep their size when the sprite is stretched, in canvas units.
    Insets Border() const;
    /// The frame inside the border, such as a panel's wood, that what lies on the picture keeps off, in canvas units
    /// as the border is; none for most.
    Insets Frame() const;
    /// Its pixels, read once and kept: for what draws from them frame after frame.
    const Bitmap& Pixels() const;
    /// A copy of its pixels, read afresh unless they are kept, and not kept either way: for what makes a copy of its
    /// own from them, such as the interface's atlas.
    Bitmap CopyOfPixels() const;

    friend bool operator==(const Sprite&, const Sprite&) = default;
    friend auto operator<=>(const Sprite&, const Sprite&) = default;

private:
    struct Source;
    struct Cache;

    Source& Present() const;

    std::shared_ptr<Source> _source;
};

}  // namespace Engine
