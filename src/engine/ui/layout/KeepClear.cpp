#include "engine/ui/layout/KeepClear.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <unordered_map>

#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/ui/Text.h"
#include "engine/ui/layout/KeptClear.h"
#include "engine/ui/layout/KeptClearFigure.h"

namespace Engine {
namespace {

using namespace ScreenGeometry;

/// A picture that takes more of the column than this is a backdrop, not a card.
constexpr float LargestCard = 0.25f;

Rect Moved(const Rect& rect, Vector2 by) {
    return {rect.X + by.X, rect.Y + by.Y, rect.Width, rect.Height};
}

/// The least shift that takes a piece whose middle lies beyond an edge of the room wholly past that edge.
Vector2 OutOf(const Rect& piece, const Rect& room) {
    const Vector2 middle = piece.Center();
    if (middle.X < room.X) return {room.X - piece.Max().X, 0};
    if (middle.X >= room.Max().X) return {room.Max().X - piece.X, 0};
    if (middle.Y < room.Y) return {0, room.Y - piece.Max().Y};
    if (middle.Y >= room.Max().Y) return {0, room.Max().Y - piece.Y};
    return {};
}

/// The texts that lie on the ground, a sink's costs and title: what floats over the world keeps off them too.
std::vector<Rect> GroundTexts() {
    std::vector<Rect> texts;
    const CanvasView view{CanvasSpace::Ground};
    for (const Canvas* root : CanvasSystem::Current().Roots(CanvasSpace::Ground)) {
        for (const ShownWidget& shown : CanvasSystem::Current().ShownOn(*root)) {
            if (!dynamic_cast<const Text*>(shown.Widget) || !IsSeen(shown)) continue;
            if (const auto rect = ShownRect(shown, view)) texts.push_back(*rect);
        }
    }
    return texts;
}

/// How far the whole of a piece reaches beyond a part of it, below and above.
struct Beyond {
    Vector2 Low, High;

    static Beyond Of(const Rect& whole, const Rect& part) {
        return {part.Min() - whole.Min(), whole.Max() - part.Max()};
    }

    /// What the whole keeps off so that the part keeps off `rect`: `rect` narrowed by what lies beyond the part, and
    /// never less than a pixel.
    Rect Narrowed(const Rect& rect) const {
        const Vector2 low = rect.Min() + High, high = rect.Max() - Low;
        const Vector2 middle = (low + high) / 2;
        const float width = high.X - low.X, height = high.Y - low.Y;
        return {width < 1 ? middle.X - 0.5f : low.X, height < 1 ? middle.Y - 0.5f : low.Y, std::max(width, 1.f),
                std::max(height, 1.f)};
    }
};

/// The least shift that takes the piece wholly past an edge of the room.
Vector2 OffTheColumn(const Rect& piece, const Rect& room) {
    const Vector2 ways[] = {{room.X - piece.Max().X, 0},
                            {room.Max().X - piece.X, 0},
                            {0, room.Y - piece.Max().Y},
                            {0, room.Max().Y - piece.Y}};
    return *std::ranges::min_element(ways, {}, [](Vector2 way) { return way.Magnitude(); });
}

/// Whether the piece, so shifted, lies inside the room and off all that is taken.
bool IsClearAt(const Rect& piece, Vector2 shift, const std::vector<Rect>& taken, const Rect& room) {
    const Rect moved = Moved(piece, shift);
    return Contains(room, moved, PlacedEdgeSlack) &&
           std::ranges::none_of(taken, [&](const Rect& rect) { return Overlaps(moved, rect, PlacedEdgeSlack); });
}

}  // namespace

void KeptClearColumn::OnEnable() {
    CanvasSystem::Current().AddKeptClearColumn(*this);
}

// From its first place to the column's edge: one that hangs from above grows down, one that stands on the bottom up.
std::optional<Rect> KeptClearColumn::Reach() const {
    const Ref<SceneObject> parent = Owner().Parent();
    if (!parent || !parent->ActiveInHierarchy()) return std::nullopt;
    const Ref<Canvas> root = Canvas::RootOf(Owner());
    if (!root || !root->IsActiveAndEnabled() || root->Space() != CanvasSpace::Screen ||
        !root->Owner().GetComponent<KeptClear>())
        return std::nullopt;
    // A HUD that is faded out, or lets every tap through, is not in the way.
    for (const SceneObject* above = parent.Get(); above; above = above->Parent().Get()) {
        if (const auto group = above->GetComponent<CanvasGroup>();
            group && (group->Alpha() < 1.f / 255 || !group->Blocks()))
            return std::nullopt;
        if (above == &root->Owner()) break;
    }
    const RectTransform& transform = RectTransform::Of(Owner());
    const Rect at = transform.WorldRect();
    const Rect column = Canvas::Column();
    if (transform.Pivot().Y >= 0.5f) return Rect::Between({at.X, column.Y}, {at.Max().X, at.Max().Y});
    return Rect::Between({at.X, at.Y}, {at.Max().X, column.Max().Y});
}

std::vector<Rect> HudColumnReaches() {
    std::vector<Rect> reaches;
    for (const KeptClearColumn* column : CanvasSystem::Current().KeptClearColumns()) {
        if (const auto reach = column->Reach()) reaches.push_back(*reach);
    }
    return reaches;
}

void KeepClear::Describe(Fields& field) {
    field("gap", _gap);
    field("yields", _yields);
    field("waits", _waits);
    field("holds", _holds);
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

bool KeepClear::StillPlaced() const {
    return _placed && Owner().LocalPosition() == *_placed;
}

void KeepClear::Rest() {
    if (StillPlaced()) {
        Owner().SetLocalPosition(_resting);
        ++Moves;
    }
    _placed.reset();
}

std::optional<Rect> KeepClear::Footprint() const {
    const Ref<Canvas> root = Canvas::RootOf(Owner());
    if (!root || !root->IsActiveAndEnabled()) return std::nullopt;
    const auto footprint = FootprintAmong(CanvasSystem::Current().ShownOn(*root), CanvasView{root->Space()});
    if (!footprint) return std::nullopt;
    return footprint->Whole;
}

std::optional<KeepClear::Covered> KeepClear::FootprintAmong(const std::vector<ShownWidget>& shownOnRoot,
                                                            const CanvasView& view, bool* clippedFromOutside) const {
    struct Mine {
        const ShownWidget* Shown;
        Rect Area;
        bool TakesTaps;
        bool IsText;
    };
    std::vector<Mine> mine;
    bool takesTaps = false;
    for (const ShownWidget& shown : shownOnRoot) {
        const SceneObject& object = shown.Widget->Owner();
        if ((&object != &Owner() && !object.IsChildOf(Owner())) || !IsSeen(shown)) continue;
        const auto area = ShownRect(shown, view);
        if (!area) continue;
        const bool taps = shown.Widget->CatchesPointer() && shown.Context.CatchesPointer;
        mine.push_back({&shown, *area, taps, dynamic_cast<const Text*>(shown.Widget) != nullptr});
        takesTaps = takesTaps || taps;
    }
    // Glows and the like let the pointer through, but on a piece that takes no taps its pictures are all it has.
    std::vector<const Mine*> covers;
    for (const Mine& each : mine) {
        if (!takesTaps || each.TakesTaps || each.IsText) covers.push_back(&each);
    }
    if (covers.empty()) return std::nullopt;
    const auto unionOf = [&] {
        Rect covered = covers.front()->Area;
        for (const Mine* each : covers) covered = Union(covered, each->Area);
        return covered;
    };
    Covered footprint{unionOf(), {}, {}};
    footprint.Core = footprint.Body = footprint.Whole;
    // The card that what takes taps and the texts lie on covers as much: the least picture that holds them all. What
    // hangs from its edge, a bubble's tail say, is of the piece too, but may point at what the piece belongs to. Under
    // the HUD, which is drawn over all that floats over the world, only what takes taps and the texts are lost.
    if (takesTaps) {
        const Mine* card = nullptr;
        for (const Mine& each : mine) {
            if (each.TakesTaps || each.IsText || !Contains(each.Area, footprint.Whole, PlacedEdgeSlack)) continue;
            if (!card || each.Area.Width * each.Area.Height < card->Area.Width * card->Area.Height) card = &each;
        }
        if (card) {
            covers.push_back(card);
            footprint.Body = footprint.Whole = unionOf();
            const SceneObject& cardObject = card->Shown->Widget->Owner();
            for (const Mine& each : mine) {
                if (each.Shown->Widget->Owner().Parent().Get() == &cardObject && !each.TakesTaps && !each.IsText)
                    covers.push_back(&each);
            }
            footprint.Whole = unionOf();
        }
    }
    if (clippedFromOutside) {
        for (const Mine* each : covers) {
            for (const auto* masks = each->Shown->Context.Masks.get(); masks; masks = masks->Outer.get()) {
                const SceneObject& window = masks->Innermost->Owner();
                if (&window != &Owner() && !window.IsChildOf(Owner())) *clippedFromOutside = true;
            }
        }
    }
    return footprint;
}

void KeepClear::SlideTo(Vector2 pixels) {
    SceneObject& object = Owner();
    if (!StillPlaced()) _resting = object.LocalPosition();
    _shift = pixels;
    object.SetLocalPosition(_resting);
    if (pixels != Vector2::Zero) {
        const Ref<Canvas> root = Canvas::RootOf(object);
        Vector3 offset = AtDepth(pixels);
        if (root->Space() != CanvasSpace::Screen) {
            // The canvas faces the camera, so its own axes are the screen's.
            const float perPixel = 1 / std::max(CanvasView(root->Space()).PixelsPerUnitAt(object.Position()), 1e-6f);
            offset = (root->Owner().Right() * pixels.X + root->Owner().Up() * pixels.Y) * perPixel;
        }
        object.SetPosition(object.Position() + offset);
    }
    _placed = object.LocalPosition();
    ++Moves;
}

void KeepClear::PlaceAll(const std::vector<KeepClear*>& pieces) {
    struct Piece {
        KeepClear* Piece;
        Rect Footprint;
        /// How far it reaches beyond its card, which keeps off the figures, and beyond what takes taps and its texts,
        /// which keep off the HUD.
        Beyond Hangs, Framed;
    };
    // What each canvas shows, gathered once however many of its pieces keep clear.
    std::unordered_map<const Canvas*, std::vector<ShownWidget>> shownOn;
    const auto shownOnRoot = [&](const Canvas& root) -> const std::vector<ShownWidget>& {
        auto [entry, added] = shownOn.try_emplace(&root);
        if (added) entry->second = CanvasSystem::Current().ShownOn(root);
        return entry->second;
    };
    const CanvasView screen{CanvasSpace::Screen}, world{CanvasSpace::World}, ground{CanvasSpace::Ground};
    const auto viewOf = [&](CanvasSpace space) -> const CanvasView& {
        return space == CanvasSpace::Screen ? screen : space == CanvasSpace::World ? world : ground;
    };

    std::vector<Piece> placing;
    const Rect column = Canvas::Column();
    for (KeepClear* piece : pieces) {
        // Where its owner put it is measured where it stands now, less the shift it was given: it slides over the
        // screen as a whole, so what it covers slides with it. A piece that a mask outside it cuts is measured at rest.
        std::optional<Covered> footprint;
        const Ref<Canvas> root = Canvas::RootOf(piece->Owner());
        if (root && root->IsActiveAndEnabled() &&
            (root->Space() == CanvasSpace::Screen || viewOf(root->Space()).MaySee(root->Rectangle()))) {
            const bool placed = piece->StillPlaced();
            bool clippedFromOutside = false;
            footprint = piece->FootprintAmong(shownOnRoot(*root), viewOf(root->Space()), &clippedFromOutside);
            if (placed && clippedFromOutside && piece->_shift != Vector2::Zero) {
                piece->Rest();
                footprint = piece->FootprintAmong(shownOnRoot(*root), viewOf(root->Space()));
            } else if (footprint && placed) {
                for (Rect* each : {&footprint->Whole, &footprint->Body, &footprint->Core})
                    *each = Moved(*each, -piece->_shift);
            }
        }
        if (footprint && Intersection(footprint->Whole, column)) {
            placing.push_back({piece, footprint->Whole, Beyond::Of(footprint->Whole, footprint->Body),
                               Beyond::Of(footprint->Whole, footprint->Core)});
        } else {
            piece->Rest();
            piece->_shift = {};
        }
    }
    if (placing.empty()) return;
    placing = OrderByDescending(placing, [](const Piece& piece) {
        return std::pair(piece.Piece->_holds, piece.Footprint.Width * piece.Footprint.Height);
    });

    const std::vector<Rect> hud = HudFootprints();
    const std::vector<Rect> onTheGround = GroundTexts();
    std::optional<std::vector<Rect>> reaches;
    const std::vector<Rect> figures = FigureFootprints();

    // What each piece is to do, planned for all before any is moved: a piece that takes the room that a later one
    // needed is only found once all are placed.
    struct Plan {
        enum class Kind { Stay, Settle, GiveWay } Kind = Kind::Stay;
        Vector2 Shift;
    };
    struct Plans {
        std::vector<Plan> Each;
        /// Pieces that found no place off the HUD and the others.
        std::vector<std::size_t> Crowded;
        /// Pieces that found such a place only far from where they were put.
        std::vector<std::size_t> Far;

        bool Beats(const Plans& other) const {
            return std::pair(Crowded.size(), Far.size()) < std::pair(other.Crowded.size(), other.Far.size());
        }
    };
    const auto plan = [&](bool offTheFigures, const std::vector<std::size_t>& order) {
        Plans plans;
        plans.Each.resize(placing.size());
        std::vector<Rect> taken = onTheGround;
        for (const std::size_t index : order) {
            const Piece& piece = placing[index];
            KeepClear& each = *piece.Piece;
            Plan& next = plans.Each[index];
            // A piece whose middle is on the screen is brought wholly inside; one whose middle has left it goes
            // wholly out, so that the edge cuts neither.
            if (!column.Contains(piece.Footprint.Center())) {
                next = {Plan::Kind::Settle, OutOf(piece.Footprint, column)};
                continue;
            }
            const float gap = each._gap;
            const auto grown = [gap](const Rect& rect) {
                return Rect{rect.X - gap, rect.Y - gap, rect.Width + 2 * gap, rect.Height + 2 * gap};
            };
            // The whole piece keeps off the others and the texts on the ground; so much of the HUD as keeps what takes
            // its taps and its texts off it; and, where it does, so much of each figure as keeps its card off it.
            std::vector<Rect> apart;
            for (const Rect& rect : taken) apart.push_back(grown(rect));
            for (const Rect& rect : hud) apart.push_back(piece.Framed.Narrowed(grown(rect)));
            // What a piece that holds may keep clear of beyond what is shown, where that leaves it near.
            std::vector<Rect> awaited = apart;
            if (each._holds) {
                if (!reaches) reaches = HudColumnReaches();
                for (const Rect& rect : *reaches) awaited.push_back(piece.Framed.Narrowed(grown(rect)));
            }
            const auto withFigures = [&](std::vector<Rect> rects) {
                if (offTheFigures) {
                    for (const Rect& figure : figures) rects.push_back(piece.Hangs.Narrowed(grown(figure)));
                }
                return rects;
            };
            const std::vector<Rect> clear = withFigures(awaited);
            const Rect inside = Insets{gap, gap, gap, gap}.Shrink(column);
            // Where the middle of where it was put lies farther from its edge than its shorter side or half its
            // longer one, beyond what bringing it inside the column takes, it no longer stands at what it belongs to
            // but beside it.
            const Rect& put = piece.Footprint;
            const Vector2 middle = put.Center();
            const auto away = [&](Vector2 shift) {
                const Rect moved = Moved(put, shift);
                const float dx = std::max({moved.X - middle.X, 0.f, middle.X - moved.Max().X});
                const float dy = std::max({moved.Y - middle.Y, 0.f, middle.Y - moved.Max().Y});
                return Vector2{dx, dy}.Magnitude();
            };
            const float reach = std::max(std::min(put.Width, put.Height), std::max(put.Width, put.Height) / 2) +
                                away(ClearingCandidates::Of(put, {}, inside).InRoom());
            const auto near = [&](const std::optional<Vector2>& shift) { return shift && away(*shift) <= reach; };
            // The places it may take, the best first: off all it keeps clear of; over the figures, which is better
            // than over the HUD; for one that holds, where a column of the HUD may yet grow, which is better than far
            // from what it belongs to. The first that is near is taken, else the first there is.
            const auto free = [&]() -> std::optional<Vector2> {
                std::optional<Vector2> first;
                std::vector<std::vector<Rect>> kinds{clear};
                if (offTheFigures && !figures.empty()) kinds.push_back(awaited);
                if (awaited.size() != apart.size()) {
                    kinds.push_back(withFigures(apart));
                    if (offTheFigures && !figures.empty()) kinds.push_back(apart);
                }
                for (const std::vector<Rect>& kind : kinds) {
                    const auto shift = FreeShift(put, kind, inside, each._shift);
                    if (near(shift)) return shift;
                    if (!first) first = shift;
                }
                return first;
            };
            if (each._yields || each._waits) {
                const auto shift = free();
                if (!near(shift)) {
                    next = {each._yields ? Plan::Kind::GiveWay : Plan::Kind::Settle, OffTheColumn(put, column)};
                    continue;
                }
                next = {Plan::Kind::Settle, *shift};
            } else if (each._holds && each.StillPlaced() && IsClearAt(piece.Footprint, each._shift, clear, inside) &&
                       near(each._shift)) {
                // Aimed at, it stays where it stands while that is clear: what comes and goes around it moves it not.
                next = {Plan::Kind::Stay, each._shift};
            } else if (const auto shift = free()) {
                next = {Plan::Kind::Settle, *shift};
                if (!near(shift)) plans.Far.push_back(index);
            } else {
                next = {Plan::Kind::Settle, ClearingCandidates::Of(piece.Footprint, {}, inside).InRoom()};
                plans.Crowded.push_back(index);
            }
            taken.push_back(Moved(piece.Footprint, next.Shift));
        }
        return plans;
    };
    std::vector<std::size_t> order(placing.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    Plans chosen = plan(!figures.empty(), order);
    // A piece crowded out, or sent far from what it belongs to, because those before it took the places near it is
    // placed before them, among those that hold or those that do not, where that leaves fewer so.
    if (!chosen.Crowded.empty() || !chosen.Far.empty()) {
        std::vector<std::size_t> first = order;
        const auto key = [&](std::size_t i) {
            return std::tuple(!placing[i].Piece->_holds, std::ranges::find(chosen.Crowded, i) == chosen.Crowded.end(),
                              std::ranges::find(chosen.Far, i) == chosen.Far.end(), i);
        };
        std::ranges::sort(first, {}, key);
        Plans again = plan(!figures.empty(), first);
        if (again.Beats(chosen)) {
            chosen = std::move(again);
            order = std::move(first);
        }
    }
    // Keeping off the figures sends a piece elsewhere; where that crowds out another that had room, the figures give
    // way to the HUD and the others.
    if (!chosen.Crowded.empty() && !figures.empty()) {
        Plans without = plan(false, order);
        if (without.Crowded.size() < chosen.Crowded.size()) chosen = std::move(without);
    }
    for (std::size_t i = 0; i < placing.size(); ++i) {
        KeepClear& each = *placing[i].Piece;
        const Plan& next = chosen.Each[i];
        if (next.Kind == Plan::Kind::GiveWay) {
            each.GiveWay();
        } else if (next.Kind == Plan::Kind::Settle) {
            each.Settle(next.Shift);
        }
    }
}

void KeepClear::Settle(Vector2 shift) {
    // Where nothing around it moved, the shift found again differs from the last only by rounding: it stays put.
    if (StillPlaced() ? Distance(shift, _shift) > SettledWithin : shift != Vector2::Zero) {
        SlideTo(shift);
    } else if (!StillPlaced()) {
        _shift = {};
    }
}

void KeepClear::GiveWay() {
    Rest();
    _shift = {};
    _gaveWay = true;
    // Its own canvas is switched off, which lets what runs on its object, such as a fade that ends it, run on.
    if (const Ref<Canvas> own = Owner().GetComponent<Canvas>()) {
        own->SetEnabled(false);
    } else {
        Owner().SetActive(false);
    }
}

std::vector<Rect> HudFootprints() {
    const Rect column = Canvas::Column();
    const float largest = column.Width * column.Height * LargestCard;
    const CanvasView view{CanvasSpace::Screen};
    std::vector<Rect> cards;
    for (const Canvas* root : CanvasSystem::Current().Roots(CanvasSpace::Screen)) {
        if (!root->Owner().GetComponent<KeptClear>()) continue;
        for (const ShownWidget& shown : CanvasSystem::Current().ShownOn(*root)) {
            // What lets every tap through, the frost on the corners say, lies over the world like a picture on glass.
            if (!IsSeen(shown) || !shown.Context.CatchesPointer || shown.Widget->Owner().GetComponent<SeenThrough>())
                continue;
            const auto rect = ShownRect(shown, view);
            if (rect && rect->Width * rect->Height <= largest) cards.push_back(*rect);
        }
    }
    return cards;
}

ClearingCandidates ClearingCandidates::Of(const Rect& piece, const std::vector<Rect>& taken, const Rect& room) {
    // Inside the room along each axis on which it fits; on one on which it does not, only its middle is kept there.
    const auto inside = [&](float low, float size, float roomLow, float roomSize) {
        if (size > roomSize) return std::pair{roomLow + roomSize / 2 - low - size, roomLow + roomSize / 2 - low};
        return std::pair{roomLow - low, roomLow + roomSize - low - size};
    };
    ClearingCandidates candidates;
    std::tie(candidates.LeastX, candidates.MostX) = inside(piece.X, piece.Width, room.X, room.Width);
    std::tie(candidates.LeastY, candidates.MostY) = inside(piece.Y, piece.Height, room.Y, room.Height);
    candidates.Xs = {0, candidates.LeastX, candidates.MostX};
    candidates.Ys = {0, candidates.LeastY, candidates.MostY};
    for (const Rect& rect : taken) {
        candidates.Xs.insert(candidates.Xs.end(), {rect.Max().X - piece.X, rect.X - piece.Max().X});
        candidates.Ys.insert(candidates.Ys.end(), {rect.Max().Y - piece.Y, rect.Y - piece.Max().Y});
    }
    return candidates;
}

Vector2 ClearingCandidates::InRoom() const {
    return {std::clamp(0.f, LeastX, MostX), std::clamp(0.f, LeastY, MostY)};
}

// The candidates are tried in order of cost, the cheapest first, and only against what the piece could reach inside the
// room: the first that is free is the answer, and no other candidate need be looked at. Of two that cost the same, the
// one with the earlier edges wins, so the answer does not depend on the order in which they were tried.
Vector2 ClearingShift(const Rect& piece, const std::vector<Rect>& taken, const Rect& room, Vector2 previous) {
    if (const auto free = FreeShift(piece, taken, room, previous)) return *free;
    return ClearingCandidates::Of(piece, {}, room).InRoom();
}

std::optional<Vector2> FreeShift(const Rect& piece, const std::vector<Rect>& taken, const Rect& room,
                                 Vector2 previous) {
    const ClearingCandidates shifts = ClearingCandidates::Of(piece, taken, room);
    const float leastX = shifts.LeastX, mostX = shifts.MostX, leastY = shifts.LeastY, mostY = shifts.MostY;
    // Wherever it is moved inside the room, it stays within this sweep; what lies outside it can never be in the way.
    const Rect sweep =
        Rect::Between({piece.X + std::min(leastX, mostX), piece.Y + std::min(leastY, mostY)},
                      {piece.Max().X + std::max(leastX, mostX), piece.Max().Y + std::max(leastY, mostY)});
    const auto isInTheWay = [](const Rect& a, const Rect& b) { return Overlaps(a, b, PlacedEdgeSlack); };
    std::vector<Rect> reachable;
    for (const Rect& rect : taken) {
        if (isInTheWay(sweep, rect)) reachable.push_back(rect);
    }
    // The piece is in the way of a rectangle where it overlaps it along both axes, as `Overlaps` measures. The shifts
    // along y are tried for one shift along x at a time, so what the piece overlaps along x is found once for each of
    // those, and only that is looked at along y.
    const auto overlapAlong = [](float low, float high, float otherLow, float otherHigh) {
        return std::min(high, otherHigh) - std::max(low, otherLow) > PlacedEdgeSlack;
    };
    std::vector<Rect> acrossX;
    std::optional<float> acrossAt;
    const auto isFree = [&](Vector2 shift) {
        const Rect moved = Moved(piece, shift);
        if (acrossAt != shift.X) {
            acrossAt = shift.X;
            acrossX.clear();
            for (const Rect& rect : reachable) {
                if (overlapAlong(moved.X, moved.Max().X, rect.X, rect.Max().X)) acrossX.push_back(rect);
            }
        }
        return std::ranges::none_of(
            acrossX, [&](const Rect& rect) { return overlapAlong(moved.Y, moved.Max().Y, rect.Y, rect.Max().Y); });
    };
    const auto cost = [&](Vector2 shift) {
        return std::abs(shift.X) + std::abs(shift.Y) +
               0.25f * (std::abs(shift.X - previous.X) + std::abs(shift.Y - previous.Y));
    };

    // Each axis's share of the cost, for the candidates on it that lie inside the room, the cheapest first.
    struct Candidate {
        float Cost;
        size_t Index;
        float Value;
    };
    const auto candidates = [](const std::vector<float>& values, float least, float most, float before) {
        std::vector<Candidate> kept;
        for (size_t i = 0; i < values.size(); ++i) {
            const float value = values[i];
            if (value < least || value > most) continue;
            kept.push_back({std::abs(value) + 0.25f * std::abs(value - before), i, value});
        }
        std::ranges::sort(kept, {}, [](const Candidate& each) { return std::pair(each.Cost, each.Index); });
        return kept;
    };
    const std::vector<Candidate> alongX = candidates(shifts.Xs, leastX, mostX, previous.X);
    const std::vector<Candidate> alongY = candidates(shifts.Ys, leastY, mostY, previous.Y);

    // The shares are added in another order than the whole cost is, so a candidate is passed over only when it costs
    // clearly more than the best.
    constexpr float Rounding = 0.01f;
    std::optional<Vector2> best;
    float bestCost = 0;
    std::pair<size_t, size_t> bestIndex;
    for (const Candidate& x : alongX) {
        if (best && !alongY.empty() && x.Cost + alongY.front().Cost > bestCost + Rounding) break;
        for (const Candidate& y : alongY) {
            if (best && x.Cost + y.Cost > bestCost + Rounding) break;
            const Vector2 shift{x.Value, y.Value};
            const float shiftCost = cost(shift);
            const std::pair index{x.Index, y.Index};
            if (best && (shiftCost > bestCost || (shiftCost == bestCost && index > bestIndex))) continue;
            if (!isFree(shift)) continue;
            best = shift;
            bestCost = shiftCost;
            bestIndex = index;
        }
    }
    return best;
}

}  // namespace Engine
