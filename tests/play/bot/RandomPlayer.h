#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Math.h"
#include "base/Random.h"
#include "support/Game.h"

namespace Borea {

/// A control on the screen that a tap would reach now, and the pixel where it would, with y up.
struct TapTarget {
    std::string Name;
    Base::Vector2 Pixel;
};

/// Every control on the screen that a tap would reach now.
std::vector<TapTarget> TappableTargets();

/// A player who does whatever comes to hand: walks anywhere, taps and double-taps whatever answers on the screen or
/// any spot of it, drags, waits, presses back, turns away, quits and starts again. The same seed and game give the
/// same play. After every step it looks for what must never happen: a negative amount in the world, or a screen that
/// has stayed put for long with nothing on it to tap. A logged error fails the test through the game itself.
class RandomPlayer {
public:
    RandomPlayer(Game& game, std::uint64_t seed);

    /// Plays for that many seconds of game time, or until a fault is found. False, after saying what it did from the
    /// start and with which seed, when one was.
    bool Play(double seconds);

    /// The steps taken, one line each.
    const std::vector<std::string>& Steps() const { return _steps; }
    double GameSeconds() const { return _seconds; }
    int Restarts() const { return _restarts; }

    /// The faults that the world shows now: each amount below zero, by where it is in the save.
    static std::vector<std::string> NegativeAmounts(const World& world);

private:
    void TakeStep();
    void Walk();
    void TapSomething(bool twice);
    void TapAnywhere();
    void DragAnywhere();
    void Wait(double seconds);
    void RestartGame();
    /// What has stayed on the screen too long with no way out, or nothing.
    std::string LookForHold();
    std::string LookForFaults();
    void Report(const std::string& fault) const;

    double Uniform(double low, double high);
    std::size_t Pick(std::size_t count) { return static_cast<std::size_t>(_random.NextBits() % count); }

    Game& _game;
    std::uint64_t _seed;
    RandomSource _random;
    std::vector<std::string> _steps;
    double _seconds = 0;
    int _restarts = 0;
    /// Since when, in game seconds, the top overlay has been the same one, and which one it is.
    std::string _overlay;
    double _overlaySince = 0;
    /// Since when nothing on the screen has answered a tap.
    double _deafSince = -1;
};

}  // namespace Borea
