#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace Engine {

class Canvas;
class CanvasView;
struct ShownWidget;

/// Put on a piece of interface that floats over the world: each frame that it is on the screen it slides along the
/// screen, as little as it can, to stay inside the portrait column (wholly outside it once its middle has left), out of
/// the cards and buttons of every HUD (`KeptClear`), off the texts that lie on the ground and clear of the pieces
/// placed before it, and off the figures that stand in the world (`KeptClearFigure`) where that leaves it and the
/// pieces after it room. Larger pieces are placed first, so a button gives way to a panel. A piece that `holds`, a
/// button that starts a talk say, is aimed at: it keeps clear of all that the HUD's columns may fill
/// (`KeptClearColumn`), not only of what they show, where that leaves it near, and once it stands clear it keeps the
/// shift that it has while that stays clear, moving only with its object; such pieces are placed before all others.
/// Every piece stays near what it floats over: a place is near while the middle of where it was put lies no farther
/// from the piece's edge than the piece is tall or wide, and a near place over a figure beats a far one off it. It
/// moves its object, so code and layout that place the object keep their say: what they set is where it comes back to.
/// A piece that `yields`, a number that pops out of a hit say, is only decoration: where no clear place lies near, it
/// is switched off for good (its own canvas, or else its object) rather than lie over the HUD or stray from what it
/// belongs to. What a piece covers is all its pictures, or on one that takes taps its buttons and texts and the card
/// they lie on, with what hangs from the card's edge, a bubble's tail: the whole of that keeps off the other pieces and
/// the texts on the ground; the card, not its tail, keeps off the figures, at which a tail may point; and the buttons
/// and texts keep off the HUD, which is drawn over the card's edge. A piece that `waits`, the panel over a workshop
/// that the player is not at say, steps wholly off the screen while no clear place lies near, and comes back as soon as
/// one does.
class KeepClear final : public Component {
public:
    void Describe(Fields& field) override;

    /// The pixels that it covers now, if anything of it is shown.
    std::optional<Rect> Footprint() const;
    /// How far it has been slid, in pixels.
    Vector2 Shift() const { return _shift; }
    /// Whether it yields, and has given way.
    bool GaveWay() const { return _gaveWay; }

    /// Runs in the layout phase, after the canvases have turned to the camera. A piece that stays where it was put
    /// is not moved again, so one that has settled costs its layout nothing while nothing around it moves.
    static void PlaceAll(const std::vector<KeepClear*>& pieces);
    /// How many times pieces have been moved so far: back to rest or to a new shift.
    static int MoveCount() { return Moves; }

private:
    void OnEnable() override;
    void OnDisable() override;

    /// What a piece covers, in pixels: the whole of it, the same without what hangs from its card, and only what takes
    /// its taps and its texts.
    struct Covered {
        Rect Whole, Body, Core;
    };
    std::optional<Covered> FootprintAmong(const std::vector<ShownWidget>& shownOnRoot, const CanvasView& view,
                                          bool* clippedFromOutside = nullptr) const;
    /// Whether it stands where it was last slid to: nothing else has placed it since.
    bool StillPlaced() const;
    /// Back to where its owner put it.
    void Rest();
    /// Slid by `pixels` from where its owner put it.
    void SlideTo(Vector2 pixels);
    /// Takes the shift found for it, unless it already stands there.
    void Settle(Vector2 shift);
    /// Switches it off, for a piece that yields and finds no place.
    void GiveWay();

    /// Pixels by which a shift found again may differ from the one it has and leave it where it is.
    static constexpr float SettledWithin = 0.01f;
    static inline int Moves = 0;

    /// Pixels kept free between it and what it keeps clear of.
    float _gap = 8;
    bool _yields = false;
    bool _waits = false;
    bool _holds = false;
    bool _gaveWay = false;
    Vector3 _resting;
    std::optional<Vector3> _placed;
    Vector2 _shift;
};

/// What every HUD (`KeptClear`) shows, its cards, buttons, counters and texts, but what lies over much of the screen
/// and what lets every tap through, such as the frost on its corners.
std::vector<Rect> HudFootprints();

/// The shifts that `ClearingShift` chooses among: along each axis, the range that keeps `piece` inside `room` (on an
/// axis on which it does not fit, its middle), and the shifts that put an edge of it against an edge of the room or of
/// one of `taken`, with none first, then the room's, then each of `taken`'s in turn.
struct ClearingCandidates {
    float LeastX = 0, MostX = 0, LeastY = 0, MostY = 0;
    std::vector<float> Xs, Ys;

    static ClearingCandidates Of(const Rect& piece, const std::vector<Rect>& taken, const Rect& room);
    /// The shift nearest none that keeps it inside the room.
    Vector2 InRoom() const;
};

/// The least shift that brings `piece` inside `room` and off every one of `taken`, nearest to `previous` when two are
/// as short; none when there is no such shift.
std::optional<Vector2> FreeShift(const Rect& piece, const std::vector<Rect>& taken, const Rect& room,
                                 Vector2 previous = {});
/// `FreeShift`, or when there is none, the least shift that only brings it inside.
Vector2 ClearingShift(const Rect& piece, const std::vector<Rect>& taken, const Rect& room, Vector2 previous = {});

}  // namespace Engine
