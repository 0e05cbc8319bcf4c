#pragma once

#include <optional>

#include "engine/ui/Geometry.h"

namespace Engine {

class CanvasView;
class SceneObject;
struct ShownWidget;

/// Where the pictures of the interface lie on the screen, in pixels with y up, as what keeps the views over the world
/// clear and what looks the layout over for faults both measure them: one projection, one clipping by masks, one
/// measure of what is too faint to see and the margins by which two pieces may meet.
namespace ScreenGeometry {

/// A picture fainter than this, its own alpha by the opacity of what it lies in, is as good as faded out: it takes no
/// room, hides nothing and is not looked at.
inline constexpr float FaintestSeen = 0.05f;

/// Pixels of overlap each way that rounding leaves between two pieces placed edge to edge. Keeping clear places its
/// pieces against each other's edges itself, so only its own rounding is forgiven, and what watches the placed views
/// judges them by the same margin.
inline constexpr float PlacedEdgeSlack = 0.5f;

/// Units, of a screen 1920 high, by which texts and buttons laid out by hand may meet or reach past an edge before a
/// player can tell: antialiasing, the side bearings of a glyph and the rounding of the layout. It is coarser than the
/// placing slack on purpose: a layout is drawn in canvas units, not placed pixel by pixel.
inline constexpr float LaidOutSlack = 4;
/// `LaidOutSlack` in pixels of a screen of that height.
float LaidOutSlackAt(float screenHeight);

std::optional<Rect> Intersection(const Rect& a, const Rect& b);
Rect Union(const Rect& a, const Rect& b);
/// Whether `inner` lies inside `outer`, reaching at most `slack` past any edge.
bool Contains(const Rect& outer, const Rect& inner, float slack = 0);
/// Whether the two share more than `slack` pixels each way.
bool Overlaps(const Rect& a, const Rect& b, float slack);

/// The pixels that a rectangle of the object's own space covers; none when a corner of it is behind the camera.
std::optional<Rect> Project(const CanvasView& view, const SceneObject& object, const Rect& local);
/// What the masks that the widget lies in let be seen of `local`, a rectangle of its own space: by default its own
/// rectangle.
std::optional<Rect> ShownRect(const ShownWidget& shown, const CanvasView& view);
std::optional<Rect> ShownRect(const ShownWidget& shown, const CanvasView& view, const Rect& local);
/// Whether the widget is a picture or text that can be seen at all.
bool IsSeen(const ShownWidget& shown);
/// Whether a picture of that alpha, in something of that opacity, can be seen.
bool IsSeen(float alpha, float opacity);

}  // namespace ScreenGeometry

}  // namespace Engine
