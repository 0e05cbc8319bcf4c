#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetContext.h"

namespace Engine {

/// A widget that is active and not faded out.
struct ShownWidget {
    Engine::Widget* Widget;
    const Canvas* Root;
    WidgetContext Context;
};

/// Knows the root canvases, keeps them fitted to the screen or turned to the camera, and lists what is on them.
class KeepClear;
class KeptClearColumn;
class KeptClearFigure;

class CanvasSystem {
public:
    CanvasSystem();

    static CanvasSystem& Current();

    void Add(Canvas& root);
    void Remove(Canvas& root);

    /// Runs in the layout phase of every frame.
    void Refresh();

    /// Back to front. Good until the hierarchy changes.
    std::vector<ShownWidget> Shown(CanvasSpace space) const;
    /// What is shown on one root canvas, back to front.
    std::vector<ShownWidget> ShownOn(const Canvas& root) const;
    /// The root canvases in the space that may be seen, back to front.
    std::vector<Canvas*> Roots(CanvasSpace space) const { return RootsIn(space); }

    void AddKeepClear(KeepClear& piece);
    void RemoveKeepClear(KeepClear& piece);
    /// A HUD's column is known from the first time it is shown until it is gone, switched off or not.
    void AddKeptClearColumn(KeptClearColumn& column);
    std::vector<const KeptClearColumn*> KeptClearColumns() const;
    void AddKeptClearFigure(const KeptClearFigure& figure);
    void RemoveKeptClearFigure(const KeptClearFigure& figure);
    const std::vector<const KeptClearFigure*>& KeptClearFigures() const { return _keptClearFigures; }

private:
    void FollowScreen();
    std::vector<Canvas*> RootsIn(CanvasSpace space) const;

    std::vector<Canvas*> _roots;
    std::vector<KeepClear*> _keepingClear;
    std::vector<Ref<KeptClearColumn>> _keptClearColumns;
    std::vector<const KeptClearFigure*> _keptClearFigures;
    Vector2 _screenSize;
    Rect _safeArea;
};

}  // namespace Engine
