#pragma once

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/Math.h"
#include "base/Subscription.h"

namespace Engine {
class Application;
}

namespace Borea {

/// Watches the screen while a game is played: every so many frames in which the world can be played, it finds the
/// views over the world (every canvas in the world, every part of what follows a settler or the character over the
/// screen, any other button that does, and the texts that lie on the ground) and notes each that overlaps a card,
/// button or text of the HUD or another such view, or the character's figure where it stands still, or that the
/// screen's edge cuts (the texts on the ground pass under the HUD, the edge and the character, but floating views keep
/// off them). A view is what a player sees of it: all its pictures, or on one that takes taps its buttons and texts
/// with the card they lie on and the tail that hangs from the card. Its buttons and texts keep off the HUD, which is
/// drawn over the card's edge, and its card keeps off the character, at which the tail may point. It also notes a box
/// that takes goods which the world hides while the character stands at it.
class WorldViewWatch {
public:
    /// Frames between looks: half a second of play.
    static constexpr int Every = 30;

    /// For `GameOptions::BeforeStart`, so that it watches every start of the game. `where` names the moment.
    std::function<void(Engine::Application&)> Hook(std::function<std::string()> where);

    /// Looks once, now.
    void Look();
    /// Told a name for a picture at the first sight of each fault: "views/<view> over <other>", "boxes/<box>".
    void KeepPicturesWith(std::function<void(const std::string&)> shoot) { _shoot = std::move(shoot); }

    struct Overlap {
        int Looks = 0;
        std::string FirstSeenAt;
        Base::Rect View, Other;
    };
    /// "view over other", each pair once; "view over the screen's edge" for one that the edge cuts.
    const std::map<std::string, Overlap>& Overlaps() const { return _overlaps; }
    /// "view over the character": a view over the character's figure where it stands still. Where a place is so
    /// crowded that a view finds no room off the HUD, the others and the figure, it gives up the figure.
    const std::map<std::string, Overlap>& OverTheCharacter() const { return _overCharacter; }
    /// "view away from what it belongs to": a view that keeping clear has slid so far that the middle of where the
    /// building, settler or thing it belongs to put it, brought inside the screen, lies farther from its edge than the
    /// view's shorter side or half its longer one, so that it stands beside them rather than over them. Where that
    /// place lies under the HUD, keeping off the HUD may take it farther.
    const std::map<std::string, Overlap>& Strays() const { return _strays; }
    /// "box behind thing": a box that takes goods, lying on the ground, whose panel something that stands in the world
    /// hides from the camera while the character stands at it. What hides it at one look only, a wolf that runs past
    /// say, does not stand there.
    std::map<std::string, Overlap> HiddenBoxes() const;
    /// The views that the last look saw, by name.
    const std::set<std::string>& LastSeen() const { return _lastSeen; }
    /// How often the back key was pressed, which a player on the way through the line has no cause to.
    int BackPresses() const { return _backPresses; }
    /// What it covered: looks taken, views and HUD pieces seen.
    std::string Summary() const;

private:
    std::function<std::string()> _where;
    std::function<void(const std::string&)> _shoot;
    Base::Subscription _watching, _back;
    int _backPresses = 0;
    int _frames = 0;
    int _looks = 0;
    std::set<std::string> _views;
    std::set<std::string> _lastSeen;
    std::set<std::string> _hudPieces;
    long _comparisons = 0;
    std::map<std::string, Overlap> _overlaps;
    std::map<std::string, Overlap> _overCharacter;
    std::map<std::string, Overlap> _strays;
    std::map<std::string, Overlap> _hiddenBoxes;
    std::set<std::string> _boxes;
    /// Where the character stood at the last look.
    std::optional<Base::Vector3> _characterAt;

    void LookAtTheBoxes();
};

}  // namespace Borea
