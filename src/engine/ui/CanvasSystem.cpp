/*
 * Keeps the root canvases and the pieces that take part in keeping areas clear, and brings them up
 * to date once a frame. Refresh fits canvases to a changed screen, flushes the layout, turns world
 * canvases to the camera and places the keep-clear pieces last, when the rest has settled. Shown
 * and ShownOn keep no list between calls: Collect walks the hierarchy afresh, passing a context
 * from parent to child. The plain pointers held here need their owners to remove them in time.
 */
#include "engine/ui/CanvasSystem.h"

#include "base/Sequences.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/draw/CanvasRenderer.h"
#include "engine/ui/input/InputRouter.h"
#include "engine/ui/layout/KeepClear.h"
#include "engine/ui/layout/KeptClear.h"
#include "engine/ui/layout/LayoutQueue.h"

namespace Engine {
namespace {

constexpr float FaintestOpacity = 1.f / 255;

// The context comes by value, so what an object's widgets change reaches its children but not its
// siblings. Parents are listed before children, which puts children in front.
void Collect(const SceneObject& object, const Canvas& root, WidgetContext context, std::vector<ShownWidget>& shown) {
    // Marks where this object's own entries begin, so they can be dropped or completed below.
    const std::size_t first = shown.size();
    bool switchedOff = false;
    for (const auto& component : object.Components()) {
        auto* widget = dynamic_cast<Widget*>(component.get());
        if (widget && widget->IsActiveAndEnabled()) {
            widget->Influence(context);
            // Masks are noted as they stand after this widget's influence, since later components
            // may change them. The rest of the context is filled in once all components have had
            // their say.
            shown.push_back({widget, &root, {.Masks = context.Masks}});
        } else if (widget) {
            // A disabled canvas hides its whole branch; any other disabled widget is merely left
            // out itself.
            switchedOff |= dynamic_cast<Canvas*>(widget) != nullptr;
        }
    }
    // Returning here skips the children too. CanvasGroup multiplies opacity by at most 1, so it
    // cannot bring a faded branch back.
    if (switchedOff || context.Opacity < FaintestOpacity) {
        shown.erase(shown.begin() + first, shown.end());
        return;
    }

    // Masks apart, the order of the components on one object makes no difference.
    for (std::size_t i = first; i < shown.size(); ++i) {
        // Set aside first, because assigning the shared context would overwrite them.
        auto masks = std::move(shown[i].Context.Masks);
        shown[i].Context = context;
        shown[i].Context.Masks = std::move(masks);
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (object.Child(i).ActiveSelf()) Collect(object.Child(i), root, context, shown);
    }
}

}  // namespace

CanvasSystem::CanvasSystem() {
    App().Add(Phase::Layout, [this] { Refresh(); });
    InputRouter::Current();
    CanvasRenderer::JoinFrames();
}

CanvasSystem& CanvasSystem::Current() {
    return App().Instance<CanvasSystem>();
}

void CanvasSystem::Add(Canvas& root) {
    // TakePlace adds a root again whenever its parent changes, so a known one is passed over.
    if (std::ranges::find(_roots, &root) == _roots.end()) _roots.push_back(&root);
}

void CanvasSystem::Remove(Canvas& root) {
    // Does nothing for a canvas that is not listed, as when TakePlace calls it for a nested one.
    std::erase(_roots, &root);
}

void CanvasSystem::Refresh() {
    // Comes before the flush so that layout works with the new canvas sizes.
    FollowScreen();
    LayoutQueue::Current().Flush();
    // Without a main camera the canvases keep their last rotation.
    if (const auto camera = CanvasView::WorldViewpoint()) {
        for (const Canvas* root : _roots) {
            if (root->_space == CanvasSpace::World && root->_facesCamera) root->Owner().SetRotation(camera->Rotation);
        }
    }
    if (!_keepingClear.empty()) KeepClear::PlaceAll(_keepingClear);
}

void CanvasSystem::AddKeepClear(KeepClear& piece) {
    if (std::ranges::find(_keepingClear, &piece) == _keepingClear.end()) _keepingClear.push_back(&piece);
}

void CanvasSystem::RemoveKeepClear(KeepClear& piece) {
    std::erase(_keepingClear, &piece);
}

void CanvasSystem::AddKeptClearColumn(KeptClearColumn& column) {
    // Columns are not removed by their owners; those that are gone are swept out whenever one is
    // added, and KeptClearColumns skips any that went since.
    std::erase_if(_keptClearColumns, [](const Ref<KeptClearColumn>& known) { return !known; });
    if (std::ranges::none_of(_keptClearColumns, [&](const auto& known) { return known.Get() == &column; }))
        _keptClearColumns.emplace_back(column);
}

void CanvasSystem::AddKeptClearFigure(const KeptClearFigure& figure) {
    if (std::ranges::find(_keptClearFigures, &figure) == _keptClearFigures.end()) _keptClearFigures.push_back(&figure);
}

void CanvasSystem::RemoveKeptClearFigure(const KeptClearFigure& figure) {
    std::erase(_keptClearFigures, &figure);
}

std::vector<const KeptClearColumn*> CanvasSystem::KeptClearColumns() const {
    std::vector<const KeptClearColumn*> columns;
    for (const Ref<KeptClearColumn>& known : _keptClearColumns) {
        if (known) columns.push_back(known.Get());
    }
    return columns;
}

std::vector<ShownWidget> CanvasSystem::ShownOn(const Canvas& root) const {
    std::vector<ShownWidget> shown;
    Collect(root.Owner(), root, {}, shown);
    return shown;
}

std::vector<ShownWidget> CanvasSystem::Shown(CanvasSpace space) const {
    std::vector<ShownWidget> shown;
    for (const Canvas* root : RootsIn(space)) Collect(root->Owner(), *root, {}, shown);
    const auto order = [](const ShownWidget& entry) { return entry.Context.SortingOrder; };
    // Entries arrive root by root, farthest first. Sorting is needed when a canvas sets an order
    // that breaks this, and is skipped when all share one.
    if (!std::ranges::is_sorted(shown, {}, order)) shown = OrderBy(shown, order);
    return shown;
}

void CanvasSystem::FollowScreen() {
    const Screen& screen = App().Instance<Screen>();
    // Nothing to do while size and safe area stay the same; a canvas that joins in between has
    // fitted itself in TakePlace.
    if (screen.Size() == _screenSize && screen.SafeArea() == _safeArea) return;
    _screenSize = screen.Size();
    _safeArea = screen.SafeArea();
    for (Canvas* root : RootsIn(CanvasSpace::Screen)) root->FitScreen();
}

std::vector<Canvas*> CanvasSystem::RootsIn(CanvasSpace space) const {
    const CanvasView view{space};
    std::vector<Canvas*> roots;
    std::ranges::copy_if(_roots, std::back_inserter(roots), [&](const Canvas* root) {
        return root->_space == space && (space == CanvasSpace::Screen || view.MaySee(root->Rectangle()));
    });
    // The largest depth comes first, so the list runs back to front. Screen canvases all project
    // to depth 0 and tie.
    return OrderByDescending(roots, [&](const Canvas* root) { return view.Project(root->Owner().Position()).Z; });
}

}  // namespace Engine
