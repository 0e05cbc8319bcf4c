#include "inspection/LayoutFaults.h"

#include <fmt/format.h>

#include <map>
#include <optional>

#include "engine/platform/Screen.h"
#include "engine/scene/Application.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScreenGeometry.h"
#include "engine/ui/Text.h"
#include "engine/ui/draw/SpritePainting.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/ScrollView.h"
#include "inspection/TextFaults.h"

namespace Engine {
namespace {

using namespace ScreenGeometry;

/// What hides whatever lies behind it.
constexpr float Opaque = 0.9f;
/// A button that covers this much of the screen each way is a tap anywhere: the background of what lies on it.
constexpr float Backdrop = 0.9f;

enum class PieceKind { Text, Button, Background };

struct Piece {
    const Widget* Widget;
    const SceneObject* Group;
    PieceKind Kind;
    CanvasSpace Space;
    /// Back to front within its space.
    std::size_t Order;
    /// On the screen, in pixels, as far as its masks let it be seen.
    Rect Box;
    bool IsLookedAt;
};

/// A picture that hides what lies behind it.
struct Cover {
    const SceneObject* Object;
    /// A solid sign of the interface, such as a lock, rather than a glow or a panel.
    bool IsGlyph;
    /// The picture that a text lies on, such as a timer's or a discount's badge.
    bool IsBadge;
    const SceneObject* Group;
    CanvasSpace Space;
    std::size_t Order;
    Rect Box;
};

const Image* SeenImage(const SceneObject& object, float opacity) {
    const Ref<Image> image = object.GetComponent<Image>();
    return image && image->IsActiveAndEnabled() && IsSeen(image->Alpha(), opacity) ? image.Get() : nullptr;
}

/// A text, a button with a picture of its own, or the picture that a text lies on, such as a badge.
std::optional<PieceKind> KindOf(const ShownWidget& shown) {
    if (const auto* text = dynamic_cast<const Text*>(shown.Widget)) {
        if (text->Value().empty() || !IsSeen(shown)) return std::nullopt;
        return PieceKind::Text;
    }
    if (dynamic_cast<const Button*>(shown.Widget)) {
        if (!SeenImage(shown.Widget->Owner(), shown.Context.Opacity)) return std::nullopt;
        return PieceKind::Button;
    }
    if (dynamic_cast<const Image*>(shown.Widget) && SeenImage(shown.Widget->Owner(), shown.Context.Opacity)) {
        const SceneObject& owner = shown.Widget->Owner();
        for (int child = 0; child < owner.ChildCount(); ++child) {
            const SceneObject& below = owner.Child(child);
            const Ref<Text> text = below.GetComponent<Text>();
            if (below.ActiveInHierarchy() && text && !text->Value().empty()) return PieceKind::Background;
        }
    }
    return std::nullopt;
}

Rect LocalBox(const ShownWidget& shown) {
    const auto* text = dynamic_cast<const Text*>(shown.Widget);
    return text ? text->InkRect() : shown.Widget->Rectangle().LocalRect();
}

/// The list whose window the mask is, if any.
const ScrollView* ListOf(const Mask& mask) {
    for (Ref<SceneObject> above = mask.Owner().Parent(); above; above = above->Parent()) {
        if (const Ref<ScrollView> list = above->GetComponent<ScrollView>()) {
            return &list->Viewport().Owner() == &mask.Owner() ? list.Get() : nullptr;
        }
    }
    return nullptr;
}

std::string Describe(const Piece& piece) {
    const std::string path = piece.Widget->Owner().Path();
    if (const auto* text = dynamic_cast<const Text*>(piece.Widget))
        return fmt::format("{} \"{}\"", path, text->Shown());
    return fmt::format("{} ({})", path, piece.Kind == PieceKind::Button ? "button" : "badge");
}

/// The screen's edge and the masks may cut only what a list scrolls out of sight, and only along its way.
void AddCuts(const Piece& piece, const ShownWidget& shown, const CanvasView& view, const Rect& screen, float slack,
             std::vector<std::string>& faults) {
    const auto whole = Project(view, shown.Widget->Owner(), LocalBox(shown));
    if (!whole) return;
    for (const auto* masks = shown.Context.Masks.get(); masks; masks = masks->Outer.get()) {
        const Mask& mask = *masks->Innermost;
        const auto window = Project(view, mask.Owner(), mask.Window());
        if (!window) continue;
        // Along the way a list scrolls, it may cut what it has scrolled partly out of sight.
        const ScrollView* list = ListOf(mask);
        const bool alongX = list && list->TakesDrag({1, 0}), alongY = list && list->TakesDrag({0, 1});
        const Rect across{alongX ? whole->X : window->X, alongY ? whole->Y : window->Y,
                          alongX ? whole->Width : window->Width, alongY ? whole->Height : window->Height};
        if (!Contains(across, *whole, slack)) {
            faults.push_back(fmt::format("{} is cut by {}", Describe(piece), mask.Owner().Path()));
        }
    }
    if (!Contains(screen, piece.Box, slack))
        faults.push_back(fmt::format("{} is cut by the screen's edge", Describe(piece)));
}

void AddTextFaults(const Piece& piece, const Text& text, std::vector<std::string>& faults) {
    if (text.Overflows()) {
        const Vector2 size = text.Rectangle().Size();
        faults.push_back(fmt::format("{} overflows {:.0f}x{:.0f}", Describe(piece), size.X, size.Y));
    }
    if (const auto fault = BadBreakOf(text)) faults.push_back(Describe(piece) + " " + *fault);
    // A button's own label, which its row sizes, reads as one line: it shrinks to fit rather than break in two.
    const Ref<SceneObject> holder = text.Owner().Parent();
    if (holder && holder->GetComponent<Button>() && text.FitsContent(LayoutAxis::Horizontal)) {
        if (const std::size_t lines = text.ShownLines().size(); lines > 1)
            faults.push_back(fmt::format("{} breaks over {} lines on its button", Describe(piece), lines));
    }
    for (const char32_t character : text.MissingGlyphs()) {
        faults.push_back(fmt::format("{}: no font has U+{:04X}", Describe(piece), static_cast<unsigned>(character)));
    }
}

/// What of a picture lies inside its frame, such as a panel's wood: all of it for one without a frame.
std::optional<Rect> InsideTheFrame(const Image& image, const ShownWidget& shown, const CanvasView& view) {
    const Sprite& sprite = image.Sprite();
    const Insets frame = sprite ? sprite.Frame() : Insets{};
    if (frame == Insets{}) return ShownRect(shown, view);
    const Rect local = image.Rectangle().LocalRect();
    // The frame lies in the sprite's border, and is drawn as large as the border is.
    const float scale = BorderScaleFor(sprite, local, image.BorderScale());
    const Insets drawn{frame.Left * scale, frame.Top * scale, frame.Right * scale, frame.Bottom * scale};
    return ShownRect(shown, view, drawn.Shrink(local));
}

/// A text whose middle lies on a picture above it, such as a button's label or a strip's note, keeps within its sides
/// and off a frame it has,
/// but for what a list between the two scrolls along its way. It may stand above or below the picture's edge, as the
/// labels of the HUD's buttons do; a text beside the picture, such as a toggle's, is not on it.
void AddGroundFaults(const Piece& piece, const ShownWidget& shown, const std::map<const SceneObject*, Rect>& grounds,
                     float slack, std::vector<std::string>& faults) {
    for (Ref<SceneObject> above = piece.Widget->Owner().Parent(); above; above = above->Parent()) {
        const auto ground = grounds.find(above.Get());
        if (ground == grounds.end()) continue;
        if (!Contains(ground->second, {piece.Box.Center().X, piece.Box.Center().Y, 0, 0}, 0)) return;
        bool scrollsAcross = false;
        for (const auto* masks = shown.Context.Masks.get(); masks; masks = masks->Outer.get()) {
            const ScrollView* list = ListOf(*masks->Innermost);
            scrollsAcross |= list && masks->Innermost->Owner().IsChildOf(*above) && list->TakesDrag({1, 0});
        }
        const Rect sides{ground->second.X, piece.Box.Y, ground->second.Width, piece.Box.Height};
        if (!scrollsAcross && !Contains(sides, piece.Box, slack)) {
            faults.push_back(
                fmt::format("{} reaches past the sides of {}, which it lies on", Describe(piece), above->Path()));
        }
        return;
    }
}

bool AreNested(const Piece& a, const Piece& b) {
    return a.Widget->Owner().IsChildOf(b.Widget->Owner()) || b.Widget->Owner().IsChildOf(a.Widget->Owner());
}

/// Whether what lies between the two hides the one behind where they meet: a panel of the screen in front, say.
bool IsHidden(const Piece& behind, const Piece& front, const Rect& common, const std::vector<Cover>& covers) {
    return std::ranges::any_of(covers, [&](const Cover& cover) {
        return cover.Space == front.Space && cover.Order > behind.Order && cover.Order < front.Order &&
               Contains(cover.Box, common, 0);
    });
}

/// Texts and buttons of one screen keep apart unless one is on the other, and a screen in front keeps its texts and
/// buttons off those of the screens behind, unless something of its own hides them.
std::optional<std::string> OverlapOf(const Piece& a, const Piece& b, const std::vector<Cover>& covers, float slack) {
    if (a.Kind == PieceKind::Background || b.Kind == PieceKind::Background || a.Space != b.Space) return std::nullopt;
    if (!a.IsLookedAt && !b.IsLookedAt) return std::nullopt;
    if (AreNested(a, b) ||
        (a.Kind == PieceKind::Button && b.Kind == PieceKind::Button && &a.Widget->Owner() == &b.Widget->Owner())) {
        return std::nullopt;
    }
    if (!Overlaps(a.Box, b.Box, slack)) return std::nullopt;
    const Rect common = *Intersection(a.Box, b.Box);
    if (a.Group != b.Group) {
        const Piece& front = a.Order > b.Order ? a : b;
        const Piece& behind = a.Order > b.Order ? b : a;
        if (!front.IsLookedAt || IsHidden(behind, front, common, covers)) return std::nullopt;
        return fmt::format("{} lies over {} of the screen behind", Describe(front), Describe(behind));
    }
    return fmt::format("{} overlaps {}", Describe(a), Describe(b));
}

/// How far a text's outline reaches past its letters on the screen, in pixels.
float OutlineOnScreen(const Piece& piece) {
    const auto* text = dynamic_cast<const Text*>(piece.Widget);
    if (!text) return 0;
    const Rect ink = text->InkRect();
    return ink.Height > 0 ? text->OutlineWidth() * piece.Box.Height / ink.Height : 0;
}

/// Two texts of one screen side by side on a line keep a space apart, so that "28/10" and "240/20" do not read as
/// one.
std::optional<std::string> RunTogether(const Piece& a, const Piece& b, const std::vector<Cover>& covers) {
    if (a.Kind != PieceKind::Text || b.Kind != PieceKind::Text || a.Group != b.Group || a.Space != b.Space) return {};
    if ((!a.IsLookedAt && !b.IsLookedAt) || AreNested(a, b)) return std::nullopt;
    // The parts of one reading, such as a count written as held, a stroke and needed, stand together on purpose.
    if (a.Widget->Owner().Parent() == b.Widget->Owner().Parent()) return std::nullopt;
    const float height = std::min(a.Box.Height, b.Box.Height);
    const float shared = std::min(a.Box.Max().Y, b.Box.Max().Y) - std::max(a.Box.Y, b.Box.Y);
    if (shared < height / 2) return std::nullopt;
    const Piece& left = a.Box.X <= b.Box.X ? a : b;
    const Piece& right = a.Box.X <= b.Box.X ? b : a;
    const float gap = right.Box.X - left.Box.Max().X;
    // Outlines are read with their letters: two that meet join the words.
    const float outlined = gap - OutlineOnScreen(left) - OutlineOnScreen(right);
    // A space is about a quarter of the height of a line; less than that, and the two read as one word.
    if (gap < 0 || outlined >= height / 4) return std::nullopt;
    // What a panel of the screen drawn over it hides cannot be misread.
    const auto hidden = [&](const Piece& text) {
        return std::ranges::any_of(covers, [&](const Cover& cover) {
            return cover.Space == text.Space && cover.Order > text.Order && Contains(cover.Box, text.Box, 0);
        });
    };
    if (hidden(a) || hidden(b)) return std::nullopt;
    return fmt::format("{} runs into {}", Describe(left), Describe(right));
}

/// A text of a screen that a sign or a badge of the same screen drawn over it hides in part, such as a lock over a cost
/// or a discount over a title.
void AddHiddenTexts(const std::vector<Piece>& pieces, const std::vector<Cover>& covers, float slack,
                    std::vector<std::string>& faults) {
    for (const Piece& text : pieces) {
        if (text.Kind != PieceKind::Text || !text.IsLookedAt) continue;
        for (const Cover& cover : covers) {
            if (!(cover.IsGlyph || cover.IsBadge) || cover.Group != text.Group || cover.Space != text.Space ||
                cover.Order <= text.Order)
                continue;
            const SceneObject& owner = text.Widget->Owner();
            if (cover.Object == &owner || owner.IsChildOf(*cover.Object) || cover.Object->IsChildOf(owner)) continue;
            if (!Overlaps(text.Box, cover.Box, slack)) continue;
            // A panel drawn between the two that hides the text hides it from the sign too.
            const bool hidden = std::ranges::any_of(covers, [&](const Cover& between) {
                return between.Space == text.Space && between.Order > text.Order && between.Order < cover.Order &&
                       Contains(between.Box, text.Box, 0);
            });
            if (hidden) continue;
            faults.push_back(fmt::format("{} lies under {}", Describe(text), cover.Object->Path()));
            break;
        }
    }
}

/// A card or panel of a screen, which is drawn to hold something.
struct Panel {
    const SceneObject* Object;
    CanvasSpace Space;
    std::size_t Order;
    Rect Box;
};

/// Whether the picture is one of the cards and panels that the interface lays its texts, pictures and buttons on, or
/// the well that a list's rows sit in.
bool IsPanel(const Image& image) {
    if (!image.Sprite()) return false;
    const std::string_view name = image.Sprite().Name();
    return name.starts_with("ui/card") || name == "ui/panel" || name == "ui/frame" || name == "ui/well";
}

/// A card or panel on show with nothing on it: no text, picture or button drawn over it has its middle on it. An empty
/// plate reads as something that failed to load.
void AddBarePanels(const std::vector<Panel>& panels, const std::vector<Panel>& seen, std::vector<std::string>& faults) {
    for (const Panel& panel : panels) {
        const bool holds = std::ranges::any_of(seen, [&](const Panel& each) {
            return each.Space == panel.Space && each.Order > panel.Order &&
                   Contains(panel.Box, {each.Box.Center().X, each.Box.Center().Y, 0, 0}, 0);
        });
        if (!holds) faults.push_back(fmt::format("{} is a panel with nothing on it", panel.Object->Path()));
    }
}

}  // namespace

std::vector<std::string> FindLayoutFaults(const LayoutScope& scope) {
    CanvasSystem::Current().Refresh();
    const Rect screen = Rect::Between({}, App().Instance<Screen>().Size());
    const float slack = LaidOutSlackAt(screen.Height);

    std::vector<std::string> faults;
    std::vector<Piece> pieces;
    std::vector<Cover> covers;
    std::map<const SceneObject*, Rect> grounds;
    std::vector<Panel> panels;
    std::vector<Panel> seen;
    for (const CanvasSpace space : EnumValues<CanvasSpace>()) {
        const CanvasView view{space};
        const std::vector<ShownWidget> shownWidgets = CanvasSystem::Current().Shown(space);
        // A button without a picture of its own, such as a ring or a tab drawn by the pictures under it, is as large
        // as those pictures.
        std::map<const SceneObject*, Piece> bareButtons;
        for (std::size_t order = 0; order < shownWidgets.size(); ++order) {
            const ShownWidget& shown = shownWidgets[order];
            const SceneObject& object = shown.Widget->Owner();
            const SceneObject* grouped = scope.GroupOf ? scope.GroupOf(object) : nullptr;
            const SceneObject* group = grouped ? grouped : &shown.Root->Owner();
            if (dynamic_cast<const Button*>(shown.Widget) && !SeenImage(object, shown.Context.Opacity)) {
                const bool isLookedAt = !scope.Includes || scope.Includes(object);
                bareButtons.try_emplace(&object,
                                        Piece{shown.Widget, group, PieceKind::Button, space, order, {}, isLookedAt});
            }
            const std::optional<Rect> box = ShownRect(shown, view, LocalBox(shown));
            if (!box || box->Width <= slack || box->Height <= slack) continue;

            const auto* image = dynamic_cast<const Image*>(shown.Widget);
            if (image && IsSeen(shown)) {
                for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
                    const auto bare = bareButtons.find(above.Get());
                    if (bare == bareButtons.end()) continue;
                    Rect& covered = bare->second.Box;
                    covered = covered.Width > 0 ? Union(covered, *box) : *box;
                }
            }
            const auto kind = KindOf(shown);
            if (image && image->Alpha() * shown.Context.Opacity >= Opaque)
                covers.push_back({&object, image->Sprite() && image->Sprite().Name().starts_with("glyphs/"),
                                  kind == PieceKind::Background, group, space, order, *box});
            const bool isBackdrop = box->Width >= screen.Width * Backdrop && box->Height >= screen.Height * Backdrop;
            if (image && IsSeen(shown)) {
                if (const auto inside = InsideTheFrame(*image, shown, view)) grounds[&object] = *inside;
                const bool isLookedAt = !scope.Includes || scope.Includes(object);
                // Only a panel seen whole: a list may have scrolled what lies on it out of sight.
                const auto whole = Project(view, object, LocalBox(shown));
                if (IsPanel(*image) && isLookedAt && !isBackdrop && whole && Contains(*box, *whole, slack))
                    panels.push_back({&object, space, order, *box});
            }
            if ((image && IsSeen(shown)) || kind) seen.push_back({&object, space, order, *box});
            if (!kind) continue;
            if (*kind == PieceKind::Button && isBackdrop) continue;
            const bool isLookedAt = !scope.Includes || scope.Includes(object);
            const Piece piece{shown.Widget, group, *kind, space, order, *box, isLookedAt};
            if (isLookedAt) {
                if (const auto* text = dynamic_cast<const Text*>(shown.Widget)) {
                    AddTextFaults(piece, *text, faults);
                    AddGroundFaults(piece, shown, grounds, slack, faults);
                }
                AddCuts(piece, shown, view, screen, slack, faults);
            }
            pieces.push_back(piece);
        }
        for (const auto& [object, bare] : bareButtons) {
            const bool isBackdrop =
                bare.Box.Width >= screen.Width * Backdrop && bare.Box.Height >= screen.Height * Backdrop;
            if (bare.Box.Width > slack && bare.Box.Height > slack && !isBackdrop) pieces.push_back(bare);
        }
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            if (auto fault = OverlapOf(pieces[i], pieces[j], covers, slack)) {
                faults.push_back(std::move(*fault));
            } else if (auto together = RunTogether(pieces[i], pieces[j], covers)) {
                faults.push_back(std::move(*together));
            }
        }
    }
    AddHiddenTexts(pieces, covers, slack, faults);
    AddBarePanels(panels, seen, faults);
    return faults;
}

}  // namespace Engine
