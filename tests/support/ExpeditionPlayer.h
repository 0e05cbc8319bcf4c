#pragma once

#include <functional>
#include <optional>
#include <string>

#include "base/Math.h"
#include "model/common/Kinds.h"

namespace Borea {

class Game;

/// Plays expedition levels by input, as a player would: opens a locality's levels from home, breaks hurdles open,
/// frees the captives and leaves by the result screen.
class ExpeditionPlayer {
public:
    /// `shot` is told the name of each moment worth a screenshot.
    explicit ExpeditionPlayer(Game& game, std::function<void(const std::string&)> shot = {})
        : _game(game), _shot(std::move(shot)) {}

    /// Opens the locality's levels, as its item on the sled's map does, and plays the level.
    void Play(LocalityType locality, int level = 1);
    /// Breaks the hurdle open and picks up what it drops.
    void Break(const std::string& id);
    /// The same, walking to the place where the hurdle stands: for one whose object is not out yet.
    void BreakAt(const std::string& id, std::optional<Base::Vector3> place);
    /// Breaks hurdles of the type until the destroy objective counts so many.
    void BreakAll(const std::string& type, int count);
    int Destroyed(const std::string& type) const;
    /// The robbers' camp: opens every cage with a key from its strongboxes, and waits until the captives walked out.
    void FreeCaptives(int count);
    /// The robbers' cave: ropes each frozen captive, pulls it past the fire, and waits until they walked out.
    void ThawCaptives(int count);
    int Rescued() const;
    /// Walks about the enemy area, shooting, until the slay objective counts so many.
    void Slay(int count, Base::Vector3 area);
    int Slain() const;
    /// Leaves by the result screen and waits until home is played again.
    void Leave();
    /// The delivery point that stands nearest to the place.
    std::string SinkNear(Base::Vector3 place) const;

private:
    void Shot(const std::string& name) const {
        if (_shot) _shot(name);
    }

    Game& _game;
    std::function<void(const std::string&)> _shot;
};

/// Starts the game again with what the robbers' hideouts ask of a player in hand (wood and ropes, the pickaxe at its
/// second level and the bow) and both hideouts open at their first two levels.
void OpenTheRobbersHideouts(Game& game);

}  // namespace Borea
