#include "engine/ui/draw/Atlas.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "engine/ui/text/FontFace.h"

namespace Engine {
namespace {

/// A sprite is halved for as long as that leaves its pixels no larger than this on the screen.
constexpr float MaxMagnification = 1.15f;
constexpr int MinHalvedSize = 8;
constexpr int MaxPictureSize = Atlas::PageSize - 2;
/// A screen that really needs several pages must not have them rebuilt every frame.
constexpr int MinFramesBetweenClears = 1800;
/// Cutting a picture down to its ink pays when it leaves out at least this share of it.
constexpr float LeastClearShare = 0.15f;
/// Beyond the reach of filtering, in the picture's pixels, for corners put on whole pixels of a smaller picture.
constexpr float InkMargin = 1;
/// A solid part is looked for in blocks of at least this many pixels, and no more than this many blocks across.
constexpr int LeastSolidBlock = 4, MostSolidBlocks = 24;
/// Solid parts smaller than this, in the picture's pixels, are not worth the cuts that they make in what lies below.
constexpr float LeastSolidArea = 24 * 24;
constexpr std::size_t MostSolidParts = 4;

std::uint8_t Scaled(int channel, int alpha) {
    return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
}

Pixel Premultiplied(Pixel pixel, SpriteTone tone) {
    if (tone == SpriteTone::Silhouette) return {pixel.A, pixel.A, pixel.A, pixel.A};
    if (tone == SpriteTone::Colored) {
        return {Scaled(pixel.R, pixel.A), Scaled(pixel.G, pixel.A), Scaled(pixel.B, pixel.A), pixel.A};
    }
    const std::uint8_t grey = Scaled((pixel.R * 77 + pixel.G * 150 + pixel.B * 29) >> 8, pixel.A);
    return {grey, grey, grey, pixel.A};
}

Bitmap Halved(const Bitmap& source) {
    Bitmap half{(source.Width() + 1) / 2, (source.Height() + 1) / 2};
    for (int y = 0; y < half.Height(); ++y) {
        const int lower = std::min(2 * y + 1, source.Height() - 1);
        for (int x = 0; x < half.Width(); ++x) {
            const int right = std::min(2 * x + 1, source.Width() - 1);
            const Pixel a = source.At(2 * x, 2 * y), b = source.At(right, 2 * y);
            const Pixel c = source.At(2 * x, lower), d = source.At(right, lower);
            const auto mean = [&](std::uint8_t Pixel::* channel) {
                return static_cast<std::uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Pixel::R), mean(&Pixel::G), mean(&Pixel::B), mean(&Pixel::A)};
        }
    }
    return half;
}

int HalvingsFor(Vector2 pixels, float pixelsPerTexel) {
    int halvings = 0;
    for (int size = RoundToInt(std::max(pixels.X, pixels.Y));; size = (size + 1) / 2, ++halvings) {
        pixelsPerTexel *= 2;
        if (size <= MaxPictureSize && (pixelsPerTexel > MaxMagnification || size <= MinHalvedSize)) return halvings;
    }
}

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& source) {
    Bitmap padded{source.Width() + 2, source.Height() + 2};
    for (int y = 0; y < padded.Height(); ++y) {
        const int row = std::clamp(y - 1, 0, source.Height() - 1);
        for (int x = 0; x < padded.Width(); ++x)
            padded.At(x, y) = source.At(std::clamp(x - 1, 0, source.Width() - 1), row);
    }
    return padded;
}

/// White, in a transparent margin of one pixel.
Bitmap BitmapOf(const GlyphCoverage& coverage) {
    Bitmap pixels{coverage.Width + 2, coverage.Height + 2};
    for (int y = 0; y < coverage.Height; ++y) {
        for (int x = 0; x < coverage.Width; ++x) {
            const std::uint8_t alpha = coverage.Alpha[y * coverage.Width + x];
            pixels.At(x + 1, y + 1) = {alpha, alpha, alpha, alpha};
        }
    }
    return pixels;
}

}  // namespace

InkOutline InkOutline::Of(const Bitmap& pixels) {
    return Of(pixels, {0, 0, static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height())});
}

InkOutline InkOutline::Of(const Bitmap& pixels, const Rect& part) {
    constexpr float Lowest = -std::numeric_limits<float>::infinity();
    InkOutline ink{.Width = part.Width, .Height = part.Height};
    ink.Reach.fill(Lowest);
    // Filtering within the part reads pixels up to one beyond it.
    const auto within = [](float low, float high, int size) {
        return std::pair{std::max(static_cast<int>(std::floor(low)) - 1, 0),
                         std::min(static_cast<int>(std::ceil(high)) + 1, size)};
    };
    const auto [left, right] = within(part.X, part.Max().X, pixels.Width());
    const auto [top, bottom] = within(part.Y, part.Max().Y, pixels.Height());
    const auto isInked = [](Pixel pixel) { return pixel != Pixel{}; };
    for (int y = top; y < bottom; ++y) {
        const auto row = pixels.Pixels().subspan(static_cast<std::size_t>(y) * pixels.Width() + left, right - left);
        const auto first = std::ranges::find_if(row, isInked);
        if (first == row.end()) continue;
        // Along a row each direction reaches furthest at one of the ends.
        const auto last = std::ranges::find_if(row.rbegin(), row.rend(), isInked);
        for (const auto x : {left + (first - row.begin()), left + (row.rend() - last - 1)}) {
            const Vector2 centre =
                Vector2{static_cast<float>(x), static_cast<float>(y)} + Vector2{0.5f, 0.5f} - part.Min();
            for (std::size_t i = 0; i < Directions.size(); ++i) {
                const auto [dx, dy] = Directions[i];
                ink.Reach[i] = std::max(ink.Reach[i], dx * centre.X + dy * centre.Y);
            }
        }
    }
    if (ink.Reach[0] == Lowest) return {.Blank = true};

    // A pixel is read by filtering up to a whole pixel from its centre, along each axis.
    for (std::size_t i = 0; i < Directions.size(); ++i) {
        const auto [dx, dy] = Directions[i];
        ink.Reach[i] += static_cast<float>(std::abs(dx) + std::abs(dy)) * (1 + InkMargin);
    }
    float kept = 0;
    for (float y = 0.5f; y < part.Height; ++y) kept += ink.Span(y, part.Width);
    if (kept > part.Width * part.Height * (1 - LeastClearShare)) return {};
    return ink;
}

std::vector<Rect> SolidPartsOf(const Bitmap& pixels, const Rect& part) {
    const int left = static_cast<int>(std::ceil(part.X)), right = static_cast<int>(std::floor(part.Max().X));
    const int top = static_cast<int>(std::ceil(part.Y)), bottom = static_cast<int>(std::floor(part.Max().Y));
    if (right <= left || bottom <= top) return {};

    // Filtering anywhere within [low, high] reads the pixels from low - 1 to high, and the edge's beyond the picture.
    const int windowLeft = std::max(left - 1, 0), windowTop = std::max(top - 1, 0);
    const int windowRight = std::min(right + 1, pixels.Width()), windowBottom = std::min(bottom + 1, pixels.Height());
    const int width = windowRight - windowLeft, height = windowBottom - windowTop;
    if (width <= 0 || height <= 0) return {};
    // How many pixels that are not fully opaque lie above and to the left of each corner of the window.
    std::vector<int> seeThrough(static_cast<std::size_t>(width + 1) * (height + 1));
    const auto at = [&](int x, int y) -> int& { return seeThrough[static_cast<std::size_t>(y) * (width + 1) + x]; };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const bool clear = pixels.At(windowLeft + x, windowTop + y).A < 255;
            at(x + 1, y + 1) = at(x, y + 1) + at(x + 1, y) - at(x, y) + (clear ? 1 : 0);
        }
    }
    const auto isSolid = [&](int from, int up, int to, int down) {
        const int x0 = std::max(from - 1, windowLeft) - windowLeft, y0 = std::max(up - 1, windowTop) - windowTop;
        const int x1 = std::min(to + 1, windowRight) - windowLeft, y1 = std::min(down + 1, windowBottom) - windowTop;
        return x0 < x1 && y0 < y1 && at(x1, y1) - at(x0, y1) - at(x1, y0) + at(x0, y0) == 0;
    };

    const int block =
        std::max(LeastSolidBlock, (std::max(right - left, bottom - top) + MostSolidBlocks - 1) / MostSolidBlocks);

    // Runs of solid blocks along each row of blocks, merged down while the next row has the same run.
    struct Run {
        int From, To, Top, Bottom;
    };
    std::vector<Run> open, done;
    for (int y = top; y < bottom; y += block) {
        const int below = std::min(y + block, bottom);
        std::vector<Run> runs;
        for (int x = left; x < right; x += block) {
            const int beyond = std::min(x + block, right);
            if (!isSolid(x, y, beyond, below)) continue;
            if (!runs.empty() && runs.back().To == x) {
                runs.back().To = beyond;
            } else {
                runs.push_back({x, beyond, y, below});
            }
        }
        for (Run& run : runs) {
            const auto same =
                std::ranges::find_if(open, [&](const Run& o) { return o.From == run.From && o.To == run.To; });
            if (same != open.end()) run.Top = same->Top;
        }
        for (const Run& o : open) {
            if (std::ranges::none_of(runs, [&](const Run& r) { return r.From == o.From && r.To == o.To; }))
                done.push_back(o);
        }
        open = std::move(runs);
    }
    done.insert(done.end(), open.begin(), open.end());

    const auto areaOf = [](const Run& run) { return static_cast<float>(run.To - run.From) * (run.Bottom - run.Top); };
    std::erase_if(done, [&](const Run& run) { return areaOf(run) < LeastSolidArea; });
    std::ranges::sort(done, std::greater{}, areaOf);
    if (done.size() > MostSolidParts) done.resize(MostSolidParts);
    std::vector<Rect> solid;
    for (const Run& run : done) {
        solid.push_back({(run.From - part.X) / part.Width, (run.Top - part.Y) / part.Height,
                         (run.To - run.From) / part.Width, (run.Bottom - run.Top) / part.Height});
    }
    return solid;
}

float InkOutline::Span(float y, float width) const {
    float low = 0, high = width;
    for (std::size_t i = 0; i < Directions.size(); ++i) {
        const auto [dx, dy] = Directions[i];
        const float room = Reach[i] - dy * y;
        if (dx > 0) high = std::min(high, room);
        if (dx < 0) low = std::max(low, -room);
        if (dx == 0 && room < 0) return 0;
    }
    return std::max(high - low, 0.f);
}

bool InkOutline::Holds(Vector2 pixel) const {
    for (std::size_t i = 0; i < Directions.size(); ++i) {
        const auto [dx, dy] = Directions[i];
        if (dx * pixel.X + dy * pixel.Y > Reach[i]) return false;
    }
    return true;
}

Atlas::Atlas() {
    Clear();
}

const Atlas::Picture& Atlas::FindPicture(const Sprite& sprite, float pixelsPerTexel, SpriteTone tone) {
    const int halvings = HalvingsFor(sprite.PixelSize(), pixelsPerTexel);
    const auto [entry, added] = _sprites.try_emplace({sprite, halvings, tone});
    if (!added) return entry->second;

    Bitmap pixels = sprite.CopyOfPixels();
    for (Pixel& pixel : pixels.Pixels()) pixel = Premultiplied(pixel, tone);
    for (int i = 0; i < halvings; ++i) pixels = Halved(pixels);
    Picture& picture = entry->second;
    picture.Region = Add(pixels);
    const Insets border = sprite.Border();
    if (border == Insets{}) {
        picture.Region.Ink = InkOutline::Of(pixels);
        picture.Solid =
            SolidPartsOf(pixels, {0, 0, static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height())});
        picture.Region.Solid = picture.Solid;
        return picture;
    }
    // The lines between the cells, from the left and from the top, in the picture's pixels.
    const Vector2 size{static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height())};
    const Vector2 scale{size.X / sprite.Size().X, size.Y / sprite.Size().Y};
    const std::array<float, 4> columns{0, border.Left * scale.X, size.X - border.Right * scale.X, size.X};
    const std::array<float, 4> rows{size.Y, size.Y - border.Bottom * scale.Y, border.Top * scale.Y, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect cell = Rect::Between({columns[column], rows[row + 1]}, {columns[column + 1], rows[row]});
            picture.Cells[row * 3 + column] = InkOutline::Of(pixels, cell);
            picture.CellSolid[row * 3 + column] = SolidPartsOf(pixels, cell);
        }
    }
    return picture;
}

const AtlasGlyph& Atlas::Find(const GlyphKey& glyph) {
    const auto [entry, added] = _glyphs.try_emplace(glyph);
    if (!added) return entry->second;

    constexpr float Step = 1.f / GlyphKey::Steps;
    const GlyphCoverage coverage =
        glyph.Face->Rasterize(glyph.Index, glyph.Size * Step, glyph.Outline * Step, glyph.Shift * Step);
    if (!coverage.Alpha.empty() && std::max(coverage.Width, coverage.Height) + 2 <= MaxPictureSize) {
        entry->second = {
            Add(BitmapOf(coverage)),
            {coverage.Left - 1.f, coverage.Top - coverage.Height - 1.f, coverage.Width + 2.f, coverage.Height + 2.f}};
    }
    return entry->second;
}

void Atlas::Trim() {
    _framesSinceClear = std::min(_framesSinceClear + 1, MinFramesBetweenClears);
    if (Pages() > 1 && _framesSinceClear == MinFramesBetweenClears) Clear();
}

void Atlas::Clear() {
    _sprites.clear();
    _glyphs.clear();
    _skylines.clear();
    _uploads.clear();
    _framesSinceClear = 0;
    ++_generation;
    _white = Add(Bitmap{1, 1, {255, 255, 255, 255}});
}

AtlasRegion Atlas::Add(const Bitmap& pixels) {
    Bitmap padded = Padded(pixels);
    const Place place = PlaceFor(padded.Width(), padded.Height());
    _uploads.push_back({place.Page, place.X, place.Y, std::move(padded)});

    constexpr float Texel = 1.f / PageSize;
    const int bottom = place.Y + 1 + pixels.Height();
    return {place.Page, {(place.X + 1) * Texel, bottom * Texel, pixels.Width() * Texel, -pixels.Height() * Texel}};
}

// Pictures of every size share a page closely, so that a page seldom needs a second beside it: each goes where its
// top would lie highest, along the lower edge of what the page holds already.
Atlas::Place Atlas::PlaceFor(int width, int height) {
    for (int page = 0; page < Pages(); ++page) {
        std::vector<Segment>& skyline = _skylines[page];
        std::optional<Place> best;
        size_t first = 0;
        for (size_t start = 0; start < skyline.size(); ++start) {
            const int x = skyline[start].X;
            if (x + width > PageSize) break;
            int y = 0;
            for (size_t i = start; i < skyline.size() && skyline[i].X < x + width; ++i) y = std::max(y, skyline[i].Y);
            if (y + height <= PageSize && (!best || y < best->Y)) {
                best = Place{page, x, y};
                first = start;
            }
        }
        if (!best) continue;
        // The stretch under the picture comes down to its lower edge; what it covers of the next stretch is cut off.
        const int right = best->X + width;
        size_t last = first;
        while (last < skyline.size() && skyline[last].X + skyline[last].Width <= right) ++last;
        if (last < skyline.size() && skyline[last].X < right) {
            skyline[last].Width -= right - skyline[last].X;
            skyline[last].X = right;
        }
        skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(first),
                      skyline.begin() + static_cast<std::ptrdiff_t>(last));
        skyline.insert(skyline.begin() + static_cast<std::ptrdiff_t>(first), {best->X, best->Y + height, width});
        // Neighbours as low as each other are one stretch.
        for (size_t i = 1; i < skyline.size();) {
            if (skyline[i - 1].Y == skyline[i].Y) {
                skyline[i - 1].Width += skyline[i].Width;
                skyline.erase(skyline.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
        }
        return *best;
    }
    _skylines.push_back({{0, height, width}, {width, 0, PageSize - width}});
    if (width == PageSize) _skylines.back().pop_back();
    return {Pages() - 1, 0, 0};
}

}  // namespace Engine
