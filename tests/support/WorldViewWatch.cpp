#include "support/WorldViewWatch.h"

#include "base/Format.h"
#include "character/CharacterBehaviour.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/scene/Application.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/ui/Text.h"
#include "engine/ui/input/InputRouter.h"
#include "engine/ui/layout/KeepClear.h"
#include "engine/ui/layout/KeptClear.h"
#include "engine/ui/layout/KeptClearFigure.h"
#include "engine/ui/widgets/Button.h"
#include "expeditions/hud/CoreExpeditionUiBehaviour.h"
#include "framework/injection/UnsafeContextContainer.h"
#include "framework/overlays/IUiService.h"
#include "inspection/ScreenRects.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "objects/sinks/SinkBehaviour.h"
#include "scene/hud/CoreDefaultUiBehaviour.h"
#include "ui/widgets/UiPositionBehaviour.h"

namespace Borea {

using namespace Engine;

namespace {

/// The character's figure, as wide as its shoulders and as tall as it stands with its hat, in metres.
constexpr float BodyRadius = 0.3f, BodyHeight = 1.75f;
/// How far the character may have moved between two looks and still stand where it stood.
constexpr float StandingStill = 0.05f;

struct Piece {
    std::string Name;
    Rect Area;
    /// Pieces of one canvas are laid out together, and may touch.
    const Canvas* Root;
    /// A text that lies on the ground passes under the HUD and the screen's edge with the ground, but what floats keeps
    /// off it.
    bool OnGround = false;
    /// How far keeping clear has slid it from where what it belongs to put it, in pixels.
    Vector2 Slid;
    /// The same without what hangs from its card, a bubble's tail say, which may point at the character.
    std::optional<Rect> Body;
    /// Only what takes its taps and its texts, which the HUD, drawn over it, hides.
    std::optional<Rect> Core;
};

/// How far the piece that keeps the object clear has slid it.
Vector2 SlidOf(const SceneObject& object) {
    for (const SceneObject* above = &object; above; above = above->Parent().Get()) {
        if (const Ref<KeepClear> piece = above->GetComponent<KeepClear>()) return piece->Shift();
    }
    return {};
}

/// How far a view lies from the middle of where it was put, which is where what it belongs to stands, beyond what
/// bringing it inside the screen takes: none while it still covers that.
float AwayFromItsPlace(const Rect& view, Vector2 slid, const Rect& screen) {
    const Vector2 put = view.Center() - slid;
    const auto away = [&](const Rect& rect) {
        const float dx = std::max({rect.X - put.X, 0.f, put.X - rect.Max().X});
        const float dy = std::max({rect.Y - put.Y, 0.f, put.Y - rect.Max().Y});
        return Vector2{dx, dy}.Magnitude();
    };
    const auto inside = [](float low, float size, float screenLow, float screenSize) {
        return size > screenSize ? screenLow + (screenSize - size) / 2
                                 : std::clamp(low, screenLow, screenLow + screenSize - size);
    };
    const Rect brought{inside(view.X - slid.X, view.Width, screen.X, screen.Width),
                       inside(view.Y - slid.Y, view.Height, screen.Y, screen.Height), view.Width, view.Height};
    return away(view) - away(brought);
}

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

/// What a player sees of the objects at or below `top`; the same without what hangs from its card; and only what takes
/// taps and the texts.
struct Footprint {
    Rect Whole, Body, Core;
};

/// What a player sees of the objects at or below `top`: its pictures that stop the pointer, its texts, and the card
/// they lie on with what hangs from its edge; on a view that takes no taps, all its pictures.
std::optional<Footprint> FootprintOf(const std::vector<ShownWidget>& shown, const SceneObject& top) {
    struct Seen {
        const Graphic* Picture;
        Rect Area;
        bool Stops;
    };
    std::vector<Seen> seen;
    bool takesTaps = false;
    for (const ShownWidget& each : shown) {
        const SceneObject& object = each.Widget->Owner();
        const auto* graphic = dynamic_cast<const Graphic*>(each.Widget);
        if (!graphic || !ScreenGeometry::IsSeen(each)) continue;
        if (&object != &top && !object.IsChildOf(top)) continue;
        const auto rect = ScreenRectOf(*graphic);
        if (!rect) continue;
        const bool stops = graphic->CatchesPointer() && each.Context.CatchesPointer;
        seen.push_back({graphic, *rect, stops});
        takesTaps = takesTaps || stops;
    }
    const auto join = [](const std::optional<Rect>& covered, const Rect& rect) {
        return covered
                   ? Rect::Between({std::min(covered->X, rect.X), std::min(covered->Y, rect.Y)},
                                   {std::max(covered->Max().X, rect.Max().X), std::max(covered->Max().Y, rect.Max().Y)})
                   : rect;
    };
    std::optional<Rect> covered;
    for (const Seen& each : seen) {
        if (!takesTaps || each.Stops || dynamic_cast<const Text*>(each.Picture)) covered = join(covered, each.Area);
    }
    if (!covered) return std::nullopt;
    if (!takesTaps) return Footprint{*covered, *covered, *covered};
    // The card is the least picture round all that stops the pointer and all the texts; what hangs from it is its own.
    const Seen* card = nullptr;
    for (const Seen& each : seen) {
        if (each.Stops || dynamic_cast<const Text*>(each.Picture)) continue;
        if (each.Area.X > covered->X + 0.5f || each.Area.Y > covered->Y + 0.5f ||
            each.Area.Max().X < covered->Max().X - 0.5f || each.Area.Max().Y < covered->Max().Y - 0.5f)
            continue;
        if (!card || each.Area.Width * each.Area.Height < card->Area.Width * card->Area.Height) card = &each;
    }
    if (!card) return Footprint{*covered, *covered, *covered};
    const Rect core = *covered;
    const Rect body = join(covered, card->Area);
    covered = body;
    for (const Seen& each : seen) {
        if (each.Picture->Owner().Parent().Get() == &card->Picture->Owner()) covered = join(covered, each.Area);
    }
    return Footprint{*covered, body, core};
}

/// Whether the rectangle reaches beyond the screen by more than rounding while some of it is on it.
bool IsCut(const Rect& area, const Rect& screen) {
    using namespace ScreenGeometry;
    return Overlaps(area, screen, PlacedEdgeSlack) && !Contains(screen, area, PlacedEdgeSlack);
}

/// The canvases of the HUDs of the cities and of the expeditions, known by their components.
std::set<const Canvas*> Huds() {
    std::set<const Canvas*> huds;
    for (const auto& hud : Scenes::FindComponents<CoreDefaultUiBehaviour>())
        huds.insert(Canvas::RootOf(hud->Owner()).Get());
    for (const auto& hud : Scenes::FindComponents<CoreExpeditionUiBehaviour>()) {
        huds.insert(Canvas::RootOf(hud->Owner()).Get());
    }
    return huds;
}

/// Where the segment from `from` to `to` enters the box, as a share of its length; none when it misses.
std::optional<float> Enters(const Bounds& box, Vector3 from, Vector3 to) {
    float low = 0, high = 1;
    const Vector3 along = to - from;
    const float starts[] = {from.X, from.Y, from.Z}, steps[] = {along.X, along.Y, along.Z};
    const float mins[] = {box.Min.X, box.Min.Y, box.Min.Z}, maxes[] = {box.Max.X, box.Max.Y, box.Max.Z};
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(steps[axis]) < 1e-6f) {
            if (starts[axis] < mins[axis] || starts[axis] > maxes[axis]) return std::nullopt;
            continue;
        }
        float near = (mins[axis] - starts[axis]) / steps[axis], far = (maxes[axis] - starts[axis]) / steps[axis];
        if (near > far) std::swap(near, far);
        low = std::max(low, near);
        high = std::min(high, far);
        if (low > high) return std::nullopt;
    }
    return low;
}

/// Whether the segment from `from` to `to` passes through a triangle of the mesh before it nearly gets there.
bool Crosses(const Mesh& mesh, const Matrix4& toWorld, Vector3 from, Vector3 to) {
    const Matrix4 toLocal = toWorld.AffineInverse();
    const Vector3 origin = toLocal.TransformPoint(from);
    const Vector3 along = toLocal.TransformVector(to - from);
    const auto& vertices = mesh.Vertices();
    const auto& indices = mesh.Indices();
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vector3 a = vertices[indices[i]].Position, b = vertices[indices[i + 1]].Position,
                      c = vertices[indices[i + 2]].Position;
        const Vector3 ab = b - a, ac = c - a;
        const Vector3 p = Cross(along, ac);
        const float determinant = Dot(ab, p);
        if (std::abs(determinant) < 1e-9f) continue;
        const Vector3 t = origin - a;
        const float u = Dot(t, p) / determinant;
        if (u < 0 || u > 1) continue;
        const Vector3 q = Cross(t, ab);
        const float v = Dot(along, q) / determinant;
        if (v < 0 || u + v > 1) continue;
        const float at = Dot(ac, q) / determinant;
        if (at > 0.001f && at < 0.97f) return true;
    }
    return false;
}

/// Whether something that stands up from the ground is between the eye and the point.
bool Hides(const MeshRenderer& renderer, Vector3 eye, Vector3 point) {
    const Bounds bounds = renderer.WorldBounds();
    const Vector3 size = bounds.Size();
    // Paths, pads, drifts and the ground itself lie low; the sky and the like are huge.
    if (size.Y < 0.8f || bounds.Max.Y < 1.2f || size.X > 12 || size.Z > 12) return false;
    const auto enters = Enters(bounds, eye, point);
    if (!enters || *enters >= 0.97f) return false;
    const Model* model = renderer.Model();
    // A figure moves its parts: its box, narrowed to its body, stands for it.
    if (!model || model->HasMovingParts) {
        const auto body = Enters(Bounds::Around(bounds.Center(), {size.X * 0.6f, size.Y, size.Z * 0.6f}), eye, point);
        return body && *body < 0.97f;
    }
    const Matrix4 toWorld = renderer.Owner().LocalToWorld();
    return std::ranges::any_of(model->Pieces, [&](const Model::Piece& piece) {
        return piece.Mesh && Crosses(*piece.Mesh, toWorld, eye, point);
    });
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

std::map<std::string, WorldViewWatch::Overlap> WorldViewWatch::HiddenBoxes() const {
    std::map<std::string, Overlap> standing;
    for (const auto& [pair, hidden] : _hiddenBoxes) {
        if (hidden.Looks > 1) standing.emplace(pair, hidden);
    }
    return standing;
}

void WorldViewWatch::LookAtTheBoxes() {
    const auto characters = Scenes::FindComponents<CharacterBehaviour>();
    const Ref<Camera> camera = Camera::Main();
    if (characters.empty() || !camera) return;
    const SceneObject& character = characters.front()->Owner();
    const Vector3 eye = camera->Owner().Position();
    std::vector<Ref<MeshRenderer>> renderers;
    for (const Ref<SinkBehaviour>& sink : Scenes::FindComponents<SinkBehaviour>()) {
        const SceneObject& box = sink->Owner();
        const Vector3 offset = character.Position() - box.Position();
        if (Vector2{offset.X, offset.Z}.Magnitude() > 1.8f) continue;
        // The panel that lies on the ground, if the box has one that shows.
        Ref<Canvas> ground;
        for (const Ref<Canvas>& canvas : box.GetComponentsInChildren<Canvas>()) {
            if (canvas->Space() == CanvasSpace::Ground) ground = canvas;
        }
        if (!ground) continue;
        const auto shown = CanvasSystem::Current().ShownOn(*ground);
        if (shown.empty()) continue;
        _boxes.insert(sink->Id());
        if (renderers.empty()) renderers = Scenes::FindComponents<MeshRenderer>();

        std::map<const SceneObject*, int> hiding;
        int samples = 0;
        for (const ShownWidget& each : shown) {
            if (!dynamic_cast<const Text*>(each.Widget)) continue;
            // The costs: each amount, and the title.
            const auto corners = each.Widget->Rectangle().WorldCorners();
            for (const Vector3 point : {(corners[0] + corners[2]) / 2, corners[0], corners[2]}) {
                ++samples;
                for (const Ref<MeshRenderer>& renderer : renderers) {
                    const SceneObject& thing = renderer->Owner();
                    if (&thing == &character || thing.IsChildOf(character) || thing.IsChildOf(box)) continue;
                    if (Hides(*renderer, eye, point)) {
                        ++hiding[&thing];
                        break;
                    }
                }
            }
        }
        for (const auto& [thing, hidden] : hiding) {
            // A twig over one number is not a box behind a tree.
            if (hidden * 4 < samples) continue;
            Overlap& note = _hiddenBoxes[sink->Id() + " behind " + NameOf(*thing)];
            if (note.Looks++ > 0) continue;
            note.FirstSeenAt = _where ? _where() : "";
            if (_shoot) _shoot("boxes/" + sink->Id());
        }
    }
}

void WorldViewWatch::Look() {
    _lastSeen.clear();
    if (!IsPlayable()) return;
    // What changed since the frame was laid out is laid out as the next frame will show it, as the layout check does.
    CanvasSystem::Current().Refresh();
    LookAtTheBoxes();
    const CanvasSystem& canvases = CanvasSystem::Current();
    std::vector<Piece> hud, views;
    const std::set<const Canvas*> huds = Huds();
    for (const Canvas* root : canvases.Roots(CanvasSpace::Screen)) {
        const std::vector<ShownWidget> shown = canvases.ShownOn(*root);
        if (huds.contains(root)) {
            const Rect column = Canvas::Column();
            for (const ShownWidget& each : shown) {
                const auto* graphic = dynamic_cast<const Graphic*>(each.Widget);
                if (!graphic || !ScreenGeometry::IsSeen(each)) continue;
                // The frost on the corners lets every tap through: it is a picture on the glass, not a card.
                if (!each.Context.CatchesPointer) continue;
                // Rays behind a medal are light, which a view may lie over.
                if (graphic->Owner().GetComponent<SeenThrough>()) continue;
                const auto rect = ScreenRectOf(*graphic);
                // The haze and the like lie over the whole screen and take nothing.
                if (rect && rect->Width * rect->Height < column.Width * column.Height / 4) {
                    hud.push_back({NameOf(graphic->Owner()), *rect, root});
                }
            }
            continue;
        }
        // A screen canvas that follows a point of the world holds a view in each of its parts.
        const Ref<UiPositionBehaviour> follower = root->Owner().GetComponent<UiPositionBehaviour>();
        if (follower && follower->UiRoot()) {
            const SceneObject& parts = *follower->UiRoot();
            for (int child = 0; child < parts.ChildCount(); ++child) {
                const SceneObject& part = parts.Child(child);
                if (!part.ActiveInHierarchy()) continue;
                if (const auto rect = FootprintOf(shown, part))
                    views.push_back({NameOf(part), rect->Whole, root, false, SlidOf(part), rect->Body, rect->Core});
            }
            continue;
        }
        // Any other screen canvas that is not the HUD may still follow something in the world: each of its buttons is
        // a view.
        for (const ShownWidget& each : shown) {
            if (!IsTappable(each)) continue;
            if (const auto rect = FootprintOf(shown, each.Widget->Owner())) {
                views.push_back({NameOf(each.Widget->Owner()), rect->Whole, root, false, SlidOf(each.Widget->Owner()),
                                 rect->Body, rect->Core});
            }
        }
    }
    // Every canvas in the world is a view: a bubble, a panel, a timer or a label over a building, a sink or a thing.
    for (const Canvas* root : canvases.Roots(CanvasSpace::World)) {
        const std::vector<ShownWidget> shown = canvases.ShownOn(*root);
        if (const auto rect = FootprintOf(shown, root->Owner()))
            views.push_back(
                {NameOf(root->Owner()), rect->Whole, root, false, SlidOf(root->Owner()), rect->Body, rect->Core});
    }
    // The texts on the ground: a sink's costs and title.
    for (const Canvas* root : canvases.Roots(CanvasSpace::Ground)) {
        for (const ShownWidget& each : canvases.ShownOn(*root)) {
            const auto* text = dynamic_cast<const Text*>(each.Widget);
            if (!text || text->Value().empty() || !ScreenGeometry::IsSeen(text->Alpha(), each.Context.Opacity))
                continue;
            if (const auto rect = ScreenRectOf(*text)) views.push_back({NameOf(text->Owner()), *rect, root, true});
        }
    }
    // The character, where it stands still: at a counter, a door or a box, what the place shows keeps off its figure.
    std::optional<Piece> body;
    const auto characters = Scenes::FindComponents<CharacterBehaviour>();
    const Ref<Camera> camera = Camera::Main();
    if (!characters.empty() && camera) {
        const Vector3 at = characters.front()->Owner().Position();
        const bool stands = !_characterAt || Distance(*_characterAt, at) <= StandingStill;
        _characterAt = at;
        if (stands) {
            // The character's body, from its feet to the top of its head, measured here on its own.
            if (const auto rect = KeptClearFigure::FootprintOf(at, BodyRadius, BodyHeight))
                body = Piece{"the character", *rect, nullptr};
        }
    }
    // What lies wholly off the screen is not seen.
    const Rect screen = Canvas::Column();
    std::erase_if(views, [&](const Piece& view) {
        return !ScreenGeometry::Overlaps(view.Area, screen, ScreenGeometry::PlacedEdgeSlack);
    });
    // Between scenes, or with the HUD switched off, there is nothing to keep clear of.
    if (views.empty() || hud.empty()) return;

    ++_looks;
    std::vector<std::string> shots;
    for (const Piece& piece : hud) _hudPieces.insert(piece.Name);
    const auto note = [&](const Piece& view, const Piece& other) {
        ++_comparisons;
        if (view.Root == other.Root ||
            !ScreenGeometry::Overlaps(view.Area, other.Area, ScreenGeometry::PlacedEdgeSlack))
            return;
        Overlap& overlap = (other.Root ? _overlaps : _overCharacter)[view.Name + " over " + other.Name];
        if (overlap.Looks++ == 0) {
            overlap.FirstSeenAt = _where ? _where() : "";
            overlap.View = view.Area;
            overlap.Other = other.Area;
            shots.push_back(view.Name + " over " + other.Name);
        }
    };
    const auto noteCut = [&](const Piece& view) {
        ++_comparisons;
        if (!IsCut(view.Area, screen)) return;
        Overlap& cut = _overlaps[view.Name + " over the screen's edge"];
        if (cut.Looks++ == 0) {
            cut.FirstSeenAt = _where ? _where() : "";
            cut.View = view.Area;
            cut.Other = screen;
            shots.push_back(view.Name + " over the screen's edge");
        }
    };
    const auto noteStray = [&](const Piece& view) {
        // Slid so far that the middle of where it was put lies farther from its edge than its shorter side, or half
        // its longer one, it no longer stands at what it belongs to: a button beside a settler, not over it.
        const float reach =
            std::max(std::min(view.Area.Width, view.Area.Height), std::max(view.Area.Width, view.Area.Height) / 2);
        if (AwayFromItsPlace(view.Area, view.Slid, screen) <= reach) return;
        // What it belongs to lies under the HUD, a settler under the top bar say: keeping off the HUD takes it as far
        // as the HUD reaches.
        const Rect put{view.Area.X - view.Slid.X, view.Area.Y - view.Slid.Y, view.Area.Width, view.Area.Height};
        if (std::ranges::any_of(hud, [&](const Piece& card) {
                return ScreenGeometry::Overlaps(put, card.Area, ScreenGeometry::PlacedEdgeSlack);
            }))
            return;
        Overlap& stray = _strays[view.Name + " away from what it belongs to"];
        if (stray.Looks++ == 0) {
            stray.FirstSeenAt = _where ? _where() : "";
            stray.View = view.Area;
            stray.Other = {view.Area.Center().X - view.Slid.X, view.Area.Center().Y - view.Slid.Y, 0, 0};
            shots.push_back(view.Name + " away from what it belongs to");
        }
    };
    for (std::size_t i = 0; i < views.size(); ++i) {
        _views.insert(views[i].Name);
        _lastSeen.insert(views[i].Name);
        noteStray(views[i]);
        // The ground runs on under the HUD and past the screen's edge; what lies at the character's feet is looked at
        // on its own (`LayoutCheck`).
        if (!views[i].OnGround) {
            noteCut(views[i]);
            // The HUD is drawn over the views: what it hides of a card's edge is no loss, but a button or a text is.
            Piece core = views[i];
            if (core.Core) core.Area = *core.Core;
            for (const Piece& card : hud) note(core, card);
            if (body) {
                // What hangs from a card, its tail, points at what it belongs to, which may be the character.
                Piece card = views[i];
                if (card.Body) card.Area = *card.Body;
                note(card, *body);
            }
        }
        for (std::size_t j = i + 1; j < views.size(); ++j) note(views[i], views[j]);
    }
    if (_shoot && !shots.empty()) _shoot("views/" + shots.front());
}

std::string WorldViewWatch::Summary() const {
    std::string summary = Format(
        "{0} looks at the views over the world, {1} comparisons: {2} views and {3} pieces of the HUD seen, {4} "
        "overlaps and cuts by the screen's edge, {5} views over the character, {6} away from what they belong to",
        _looks, _comparisons, _views.size(), _hudPieces.size(), _overlaps.size(), _overCharacter.size(),
        _strays.size());
    for (const std::string& view : _views) summary += "\n  view " + view;
    summary += Format("\n{0} boxes that take goods looked at from where the character stood, {1} hidden", _boxes.size(),
                      _hiddenBoxes.size());
    for (const auto& [pair, hidden] : _hiddenBoxes) {
        summary += Format("\n  {0}: {1} looks, first at {2}", pair, hidden.Looks, hidden.FirstSeenAt);
    }
    for (const auto& [view, stray] : _strays) {
        summary += Format("\n  {0}: {1} looks, first at {2}, ({3}, {4}, {5}x{6}) put at ({7}, {8})", view, stray.Looks,
                          stray.FirstSeenAt, stray.View.X, stray.View.Y, stray.View.Width, stray.View.Height,
                          stray.Other.X, stray.Other.Y);
    }
    for (const auto& [pair, overlap] : _overCharacter) {
        summary += Format("\n  {0}: {1} looks, first at {2}", pair, overlap.Looks, overlap.FirstSeenAt);
    }
    for (const auto& [pair, overlap] : _overlaps) {
        summary +=
            Format("\n  {0}: {1} looks, first at {2}, ({3}, {4}, {5}x{6}) and ({7}, {8}, {9}x{10})", pair,
                   overlap.Looks, overlap.FirstSeenAt, overlap.View.X, overlap.View.Y, overlap.View.Width,
                   overlap.View.Height, overlap.Other.X, overlap.Other.Y, overlap.Other.Width, overlap.Other.Height);
    }
    return summary;
}

}  // namespace Borea
