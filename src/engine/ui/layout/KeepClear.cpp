#include "engine/ui/layout/KeepClear.h"

#include <algorithm>
#include <cmath>

#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/KeptClear.h"

namespace Engine {
namespace {

/// Pictures fainter than this hide nothing.
constexpr float FaintestShown = 0.05f;
/// A picture that takes more of the column than this is a backdrop, not a card.
constexpr float LargestCard = 0.25f;
/// Pixels of overlap that rounding may leave between two things placed edge to edge.
constexpr float Tolerance = 0.5f;

std::optional<Rect> Intersection(const Rect& a, const Rect& b) {
    const Vector2 low{std::max(a.X, b.X), std::max(a.Y, b.Y)};
    const Vector2 high{std::min(a.Max().X, b.Max().X), std::min(a.Max().Y, b.Max().Y)};
    if (high.X <= low.X || high.Y <= low.Y) return std::nullopt;
    return Rect::Between(low, high);
}

Rect Union(const Rect& a, const Rect& b) {
    return Rect::Between({std::min(a.X, b.X), std::min(a.Y, b.Y)},
                         {std::max(a.Max().X, b.Max().X), std::max(a.Max().Y, b.Max().Y)});
}

Rect Moved(const Rect& rect, Vector2 by) {
    return {rect.X + by.X, rect.Y + by.Y, rect.Width, rect.Height};
}

/// The pixels that a rectangle of the object's own space covers.
std::optional<Rect> Project(const SceneObject& object, const Rect& local, const CanvasView& view) {
    std::optional<Rect> covered;
    for (const Vector2 corner :
         {local.Min(), Vector2{local.X, local.Max().Y}, local.Max(), Vector2{local.Max().X, local.Y}}) {
        const Vector3 pixel = view.Project(object.TransformPoint(AtDepth(corner)));
        if (pixel.Z < 0) return std::nullopt;
        const Rect point{pixel.X, pixel.Y, 0, 0};
        covered = covered ? Union(*covered, point) : point;
    }
    return covered;
}

std::optional<Rect> ShownRect(const ShownWidget& shown, const CanvasView& view) {
    std::optional<Rect> rect = Project(shown.Widget->Owner(), shown.Widget->Rectangle().LocalRect(), view);
    for (const auto* masks = shown.Context.Masks.get(); masks && rect; masks = masks->Outer.get()) {
        const auto window = Project(masks->Innermost->Owner(), masks->Innermost->Window(), view);
        rect = window ? Intersection(*rect, *window) : std::nullopt;
    }
    return rect;
}

bool IsSeen(const ShownWidget& shown) {
    const auto* graphic = dynamic_cast<const Graphic*>(shown.Widget);
    return graphic && graphic->Alpha() * shown.Context.Opacity >= FaintestShown;
}

}  // namespace

void KeepClear::Describe(Fields& field) {
    field("gap", _gap);
}

void KeepClear::OnEnable() {
    _placed.reset();
    _shift = {};
    CanvasSystem::Current().AddKeepClear(*this);
}

void KeepClear::OnDisable() {
    Rest();
    CanvasSystem::Current().RemoveKeepClear(*this);
}

void KeepClear::Rest() {
    const Vector3 now = Owner().LocalPosition();
    // Whatever else moved it since has put it where it belongs.
    if (_placed && now == *_placed) {
        Owner().SetLocalPosition(_resting);
    } else {
        _resting = now;
    }
    _placed.reset();
}

std::optional<Rect> KeepClear::Footprint() const {
    const Ref<Canvas> root = Canvas::RootOf(Owner());
    if (!root || !root->IsActiveAndEnabled()) return std::nullopt;
    const CanvasView view{root->Space()};
    std::optional<Rect> covered;
    for (const ShownWidget& shown : CanvasSystem::Current().ShownOn(*root)) {
        const SceneObject& object = shown.Widget->Owner();
        const bool isMine = &object == &Owner() || object.IsChildOf(Owner());
        // Glows and the like let the pointer through, but on a piece that takes no taps its pictures are all it has.
        const bool covers =
            shown.Widget->CatchesPointer() || !shown.Context.CatchesPointer || dynamic_cast<const Text*>(shown.Widget);
        if (!isMine || !covers || !IsSeen(shown)) continue;
        if (const auto rect = ShownRect(shown, view)) covered = covered ? Union(*covered, *rect) : *rect;
    }
    return covered;
}

void KeepClear::SlideBy(Vector2 pixels) {
    _shift = pixels;
    if (pixels == Vector2::Zero) return;
    SceneObject& object = Owner();
    const Ref<Canvas> root = Canvas::RootOf(object);
    Vector3 offset = AtDepth(pixels);
    if (root->Space() != CanvasSpace::Screen) {
        // The canvas faces the camera, so its own axes are the screen's.
        const float perPixel = 1 / std::max(CanvasView(root->Space()).PixelsPerUnitAt(object.Position()), 1e-6f);
        offset = (root->Owner().Right() * pixels.X + root->Owner().Up() * pixels.Y) * perPixel;
    }
    object.SetPosition(object.Position() + offset);
    _placed = object.LocalPosition();
}

void KeepClear::PlaceAll(const std::vector<KeepClear*>& pieces) {
    struct Piece {
        KeepClear* Piece;
        Rect Footprint;
    };
    std::vector<Piece> placing;
    const Rect column = Canvas::Column();
    for (KeepClear* piece : pieces) {
        piece->Rest();
        if (const auto footprint = piece->Footprint(); footprint && Intersection(*footprint, column)) {
            placing.push_back({piece, *footprint});
        } else {
            piece->_shift = {};
        }
    }
    if (placing.empty()) return;
    placing =
        OrderByDescending(placing, [](const Piece& piece) { return piece.Footprint.Width * piece.Footprint.Height; });

    std::vector<Rect> taken = HudFootprints();
    for (const Piece& piece : placing) {
        const float gap = piece.Piece->_gap;
        std::vector<Rect> apart;
        for (const Rect& rect : taken)
            apart.push_back({rect.X - gap, rect.Y - gap, rect.Width + 2 * gap, rect.Height + 2 * gap});
        // What reaches beyond the edge of the screen may stay as far out, but is not brought in.
        const Rect room = Union(Insets{gap, gap, gap, gap}.Shrink(column), piece.Footprint);
        const Vector2 shift = ClearingShift(piece.Footprint, apart, room, piece.Piece->_shift);
        piece.Piece->SlideBy(shift);
        taken.push_back(Moved(piece.Footprint, shift));
    }
}

std::optional<Rect> ScreenRectOf(const Widget& widget) {
    const Ref<Canvas> root = Canvas::RootOf(widget.Owner());
    if (!root) return std::nullopt;
    const CanvasView view{root->Space()};
    for (const ShownWidget& shown : CanvasSystem::Current().ShownOn(*root)) {
        if (shown.Widget == &widget) return ShownRect(shown, view);
    }
    return std::nullopt;
}

std::vector<Rect> HudFootprints() {
    const Rect column = Canvas::Column();
    const float largest = column.Width * column.Height * LargestCard;
    const CanvasView view{CanvasSpace::Screen};
    std::vector<Rect> cards;
    for (const Canvas* root : CanvasSystem::Current().Roots(CanvasSpace::Screen)) {
        if (!root->Owner().GetComponent<KeptClear>()) continue;
        for (const ShownWidget& shown : CanvasSystem::Current().ShownOn(*root)) {
            if (!IsSeen(shown)) continue;
            const auto rect = ShownRect(shown, view);
            if (rect && rect->Width * rect->Height <= largest) cards.push_back(*rect);
        }
    }
    return cards;
}

bool Overlap(const Rect& a, const Rect& b) {
    const auto both = Intersection(a, b);
    return both && both->Width > 1 && both->Height > 1;
}

Vector2 ClearingShift(const Rect& piece, const std::vector<Rect>& taken, const Rect& room, Vector2 previous) {
    // Inside the room along each axis on which it fits; on one on which it does not, only its middle is kept there.
    const auto inside = [&](float low, float size, float roomLow, float roomSize) {
        if (size > roomSize) return std::pair{roomLow + roomSize / 2 - low - size, roomLow + roomSize / 2 - low};
        return std::pair{roomLow - low, roomLow + roomSize - low - size};
    };
    const auto [leastX, mostX] = inside(piece.X, piece.Width, room.X, room.Width);
    const auto [leastY, mostY] = inside(piece.Y, piece.Height, room.Y, room.Height);

    std::vector<float> xs{0, leastX, mostX}, ys{0, leastY, mostY};
    for (const Rect& rect : taken) {
        xs.push_back(rect.Max().X - piece.X);
        xs.push_back(rect.X - piece.Max().X);
        ys.push_back(rect.Max().Y - piece.Y);
        ys.push_back(rect.Y - piece.Max().Y);
    }
    const auto within = [](float value, float low, float high) { return std::clamp(value, low, high); };
    const auto isFree = [&](Vector2 shift) {
        const Rect moved = Moved(piece, shift);
        return std::ranges::none_of(taken, [&](const Rect& rect) {
            const auto both = Intersection(moved, rect);
            return both && both->Width > Tolerance && both->Height > Tolerance;
        });
    };
    const auto cost = [&](Vector2 shift) {
        return std::abs(shift.X) + std::abs(shift.Y) +
               0.25f * (std::abs(shift.X - previous.X) + std::abs(shift.Y - previous.Y));
    };

    const Vector2 inRoom{within(0, leastX, mostX), within(0, leastY, mostY)};
    std::optional<Vector2> best;
    for (const float x : xs) {
        if (x < leastX || x > mostX) continue;
        for (const float y : ys) {
            if (y < leastY || y > mostY) continue;
            const Vector2 shift{x, y};
            if (isFree(shift) && (!best || cost(shift) < cost(*best))) best = shift;
        }
    }
    return best.value_or(inRoom);
}

}  // namespace Engine
