#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

class SceneObject;

/// Which widgets are looked at, and which of them belong together.
struct LayoutScope {
    /// Whether the widget's object is looked at; all are when unset.
    std::function<bool(const SceneObject&)> Includes;
    /// The object that the widget's object belongs with: a screen, say. Only widgets of one group are compared with
    /// each other. Where it is unset or gives none, the widget's root canvas is its group.
    std::function<const SceneObject*(const SceneObject&)> GroupOf;
};

/// A line, with the object's path, for each fault of the interface on show: a text that overflows its box, breaks where
/// a reader trips on it (`BadBreakOf`) or lacks a glyph; a button's own label that breaks over lines; a text whose
/// middle lies on a picture above it, such as its button or strip, and that reaches past its sides; a text, a button or
/// a badge that a text lies on, cut by the screen's edge or by a mask other than across the way its list scrolls; a
/// text or button that overlaps another text or button of its group that is neither inside it nor around it; two texts
/// of its group side by side closer than a space, which read as one; a text that a sign drawn over it, such as a lock,
/// hides in part; and one that lies over a text or button of a group behind with nothing of its own between to hide it;
/// and a card or panel with nothing on it. What masks hide does not count; a button without a picture of its own is as
/// large as the pictures under it, such as a ring or a tab, and one that covers the screen is the background of what
/// lies on it.
std::vector<std::string> FindLayoutFaults(const LayoutScope& scope = {});

}  // namespace Engine
