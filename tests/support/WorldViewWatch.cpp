#include "support/WorldViewWatch.h"

#include "base/Format.h"
#include "engine/scene/Application.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/InputRouter.h"
#include "engine/ui/layout/KeepClear.h"
#include "engine/ui/layout/KeptClear.h"
#include "engine/ui/widgets/Button.h"
#include "framework/injection/UnsafeContextContainer.h"
#include "framework/overlays/IUiService.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"

namespace Borea {

using namespace Engine;

namespace {

struct Piece {
    std::string Name;
    Rect Area;
    /// Pieces of one canvas are laid out together, and may touch.
    const Canvas* Root;
};

/// Names an object by itself and the two above it, which tells the building or settler it belongs to.
std::string NameOf(const SceneObject& object) {
    std::string name = std::string(object.Name());
    const SceneObject* above = object.Parent().Get();
    for (int level = 0; above && level < 2; ++level, above = above->Parent().Get()) {
        name = std::string(above->Name()) + "/" + name;
    }
    return name;
}

/// No screen is open and the pointer reaches the world.
bool IsPlayable() {
    Base::Container& container = Tarnis::UnsafeContextContainer::Instance().Container();
    if (!container.IsLocked() || !InputRouter::Current().Enabled()) return false;
    return container.Resolve<IUiService>().Overlays().empty();
}

bool IsTappable(const ShownWidget& shown) {
    const auto* button = dynamic_cast<const Button*>(shown.Widget);
    return button && button->Interactable() && shown.Context.Interactable && shown.Context.CatchesPointer &&
           shown.Context.Opacity > 0.5f;
}

/// What a player sees of the objects at or below `top`: its pictures that stop the pointer, and its texts.
std::optional<Rect> FootprintOf(const std::vector<ShownWidget>& shown, const SceneObject& top) {
    std::optional<Rect> covered;
    for (const ShownWidget& each : shown) {
        const SceneObject& object = each.Widget->Owner();
        const auto* graphic = dynamic_cast<const Graphic*>(each.Widget);
        if (!graphic || graphic->Alpha() * each.Context.Opacity < 0.05f) continue;
        if (!graphic->CatchesPointer() && !dynamic_cast<const Text*>(graphic)) continue;
        if (&object != &top && !object.IsChildOf(top)) continue;
        const auto rect = ScreenRectOf(*each.Widget);
        if (!rect) continue;
        covered = covered ? Rect::Between({std::min(covered->X, rect->X), std::min(covered->Y, rect->Y)},
                                          {std::max(covered->Max().X, rect->Max().X),
                                           std::max(covered->Max().Y, rect->Max().Y)})
                          : *rect;
    }
    return covered;
}

}  // namespace

std::function<void(Application&)> WorldViewWatch::Hook(std::function<std::string()> where) {
    _where = std::move(where);
    return [this](Application& app) {
        _frames = 0;
        _back = {};
        _watching = app.Add(Phase::EndOfFrame, [this] {
            if (++_frames % Every == 0) Look();
            // The interface is made on the first frames of each start.
            if (!_back.IsActive()) _back = InputRouter::Current().BackListener().Subscribe([this] { ++_backPresses; });
        });
    };
}

void WorldViewWatch::Look() {
    if (!IsPlayable()) return;
    const CanvasSystem& canvases = CanvasSystem::Current();
    std::vector<Piece> hud, views;
    for (const Canvas* root : canvases.Roots(CanvasSpace::Screen)) {
        const std::vector<ShownWidget> shown = canvases.ShownOn(*root);
        if (root->Owner().GetComponent<KeptClear>()) {
            const Rect column = Canvas::Column();
            for (const ShownWidget& each : shown) {
                const auto* graphic = dynamic_cast<const Graphic*>(each.Widget);
                if (!graphic || graphic->Alpha() * each.Context.Opacity < 0.05f) continue;
                const auto rect = ScreenRectOf(*graphic);
                // The frost and the like lie over the whole screen and take nothing.
                if (rect && rect->Width * rect->Height < column.Width * column.Height / 4) {
                    hud.push_back({NameOf(graphic->Owner()), *rect, root});
                }
            }
            continue;
        }
        // A screen canvas that is not the HUD follows something in the world: each of its buttons is a view.
        for (const ShownWidget& each : shown) {
            if (!IsTappable(each)) continue;
            if (const auto rect = FootprintOf(shown, each.Widget->Owner())) {
                views.push_back({NameOf(each.Widget->Owner()), *rect, root});
            }
        }
    }
    for (const Canvas* root : canvases.Roots(CanvasSpace::World)) {
        const std::vector<ShownWidget> shown = canvases.ShownOn(*root);
        if (std::ranges::none_of(shown, IsTappable)) continue;
        if (const auto rect = FootprintOf(shown, root->Owner())) views.push_back({NameOf(root->Owner()), *rect, root});
    }
    // Between scenes, or with the HUD switched off, there is nothing to keep clear of.
    if (views.empty() || hud.empty()) return;

    ++_looks;
    for (const Piece& piece : hud) _hudPieces.insert(piece.Name);
    const auto note = [&](const Piece& view, const Piece& other) {
        ++_comparisons;
        if (view.Root == other.Root || !Engine::Overlap(view.Area, other.Area)) return;
        Overlap& overlap = _overlaps[view.Name + " over " + other.Name];
        if (overlap.Looks++ == 0) {
            overlap.FirstSeenAt = _where ? _where() : "";
            overlap.View = view.Area;
            overlap.Other = other.Area;
        }
    };
    for (std::size_t i = 0; i < views.size(); ++i) {
        _views.insert(views[i].Name);
        for (const Piece& card : hud) note(views[i], card);
        for (std::size_t j = i + 1; j < views.size(); ++j) note(views[i], views[j]);
    }
}

std::string WorldViewWatch::Summary() const {
    std::string summary = Format("{0} looks at the views over the world, {1} comparisons: {2} views and {3} pieces of the HUD seen, {4} overlaps",
                                 _looks, _comparisons, _views.size(), _hudPieces.size(), _overlaps.size());
    for (const std::string& view : _views) summary += "\n  view " + view;
    for (const auto& [pair, overlap] : _overlaps) {
        summary += Format("\n  {0}: {1} looks, first at {2}, ({3}, {4}, {5}x{6}) and ({7}, {8}, {9}x{10})", pair,
                          overlap.Looks, overlap.FirstSeenAt, overlap.View.X, overlap.View.Y, overlap.View.Width,
                          overlap.View.Height, overlap.Other.X, overlap.Other.Y, overlap.Other.Width,
                          overlap.Other.Height);
    }
    return summary;
}

}  // namespace Borea
