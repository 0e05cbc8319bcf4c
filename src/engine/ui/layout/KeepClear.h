#pragma once

#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/Geometry.h"

namespace Engine {

class Canvas;

/// Put on a piece of interface that floats over the world: each frame that it is on the screen it slides along the
/// screen, as little as it can, to stay inside the portrait column (wholly outside it once its middle has left), out of
/// the cards and buttons of every HUD (`KeptClear`), off the texts that lie on the ground and clear of the pieces
/// placed before it. Larger pieces are placed first, so a button gives way to a panel. It moves its object, so code and
/// layout that place the object keep their say: what they set is where it comes back to.
class KeepClear final : public Component {
public:
    void Describe(Fields& field) override;

    /// The pixels that it covers now, if anything of it is shown.
    std::optional<Rect> Footprint() const;
    /// How far it has been slid, in pixels.
    Vector2 Shift() const { return _shift; }

    /// Runs in the layout phase, after the canvases have turned to the camera.
    static void PlaceAll(const std::vector<KeepClear*>& pieces);

private:
    void OnEnable() override;
    void OnDisable() override;

    /// Back to where its owner put it.
    void Rest();
    void SlideBy(Vector2 pixels);

    /// Pixels kept free between it and what it keeps clear of.
    float _gap = 8;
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
/// as short; when none does, it only brings it inside.
Vector2 ClearingShift(const Rect& piece, const std::vector<Rect>& taken, const Rect& room, Vector2 previous = {});

}  // namespace Engine
