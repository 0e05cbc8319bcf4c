/*
 * Plays the game with random steps drawn from a seed, and stops at the first fault it finds. Play
 * alternates TakeStep with LookForFaults, which looks for a screen that has stopped answering and
 * then for negative amounts in the world. The steps write themselves into _steps and add their
 * time to _seconds, the clock by which both the length of play and the holds are measured. Report
 * turns a fault into a test failure with the seed and the last steps, so that the play can be
 * repeated. A new kind of step has to draw its choices from _random and advance the clock.
 */
#include "play/bot/RandomPlayer.h"

#include <gtest/gtest.h>

#include <iostream>
#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/RecordJson.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/input/HitTest.h"
#include "engine/ui/input/InputRouter.h"
#include "engine/ui/input/PointerTarget.h"
#include "engine/ui/widgets/Joystick.h"
#include "framework/overlays/IUiService.h"
#include "framework/scenes/LoadingRendererBehaviour.h"
#include "support/Shots.h"
#include "world/store/IStore.h"

namespace Borea {

using namespace Engine;

namespace {

/// Game seconds that a screen may stay with nothing on it that answers, or one overlay stay open with nothing to tap,
/// before the player counts as held there. Cutscenes, loading and adverts all end well within it.
constexpr double LongestHold = 180;

/// Game seconds that one overlay may stay in front while the player taps about: one with a way out is left long before.
constexpr double LongestOverlay = 600;

/// Steps told when a fault is found: the last ones, which led to it.
constexpr std::size_t StepsTold = 60;

}  // namespace

std::vector<TapTarget> TappableTargets() {
    CanvasSystem::Current().Refresh();
    const HitTest screen;
    std::vector<TapTarget> targets;
    if (!InputRouter::Current().Enabled()) return targets;
    for (const Ref<PointerTarget>& target : Scenes::FindComponents<PointerTarget>()) {
        // LookForHold takes an empty list as a sign of being held, so a screen that offers nothing
        // but a backdrop must not seem to answer.
        if (!target->TakesPress() || !target->Answers() || target->IsBackdrop()) continue;
        // A control without a reachable point is left out, since a tap could not get to it.
        if (const auto pixel = screen.FindReachablePoint(target->Rectangle())) {
            targets.push_back({target->Owner().Path(), *pixel});
        }
    }
    return targets;
}

namespace {

/// Whether the player can walk now.
bool HasJoystick() {
    // With input switched off even an active joystick does not count, just as TappableTargets then
    // finds nothing.
    if (!InputRouter::Current().Enabled()) return false;
    return std::ranges::any_of(Scenes::FindComponents<Joystick>(),
                               [](const Ref<Joystick>& joystick) { return joystick->IsActiveAndEnabled(); });
}

/// The overlay in front, as its object's name and address, or nothing when none is open.
std::string FrontOverlay(const Game& game) {
    const auto overlays = game.Resolve<IUiService>().Overlays();
    if (overlays.empty()) return {};
    const auto managed = overlays.back().As<IManagedOverlay>();
    const Ref<SceneObject> root = managed ? managed->RootObject() : nullptr;
    // The address tells two overlays of the same name apart, so that closing one and opening
    // another restarts the clock in LookForHold. Overlays without a root object all share one
    // name, and the clock runs on between them.
    return root ? Format("{0}@{1:X}", root->Name(), reinterpret_cast<std::uintptr_t>(root.Get())) : "an overlay";
}

// Looks for the words anywhere in the key and in any case, so "MaxCount" matches, and so does
// "Discount".
bool IsAmountKey(std::string_view key) {
    std::string lower{key};
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("amount") != std::string::npos || lower.find("count") != std::string::npos;
}

/// Amounts are numbers under keys that say so, or texts of kinds and numbers such as "wood:5,stone:3".
void FindNegatives(const Json& json, const std::string& where, std::string_view key, std::vector<std::string>& found) {
    if (json.is_object()) {
        for (const auto& [name, value] : json.items()) FindNegatives(value, where + "." + name, name, found);
    } else if (json.is_array()) {
        for (std::size_t at = 0; at < json.size(); ++at) {
            // Elements inherit the key of their array: under "Amounts", the list [3, -1] is
            // reported at index 1.
            FindNegatives(json[at], Format("{0}[{1}]", where, at), key, found);
        }
    } else if (json.is_number() && IsAmountKey(key)) {
        if (json.get<double>() < 0) found.push_back(Format("{0} = {1}", where, json.dump()));
    } else if (json.is_string()) {
        const std::string text = json.get<std::string>();
        // Looks for a colon followed by a minus and a digit, whatever the key. In
        // "wood:5,stone:-3" the first colon does not match and the second does. A text is reported
        // once, however many negatives it holds.
        for (std::size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', colon + 1)) {
            if (colon + 2 < text.size() && text[colon + 1] == '-' &&
                std::isdigit(static_cast<unsigned char>(text[colon + 2]))) {
                found.push_back(Format("{0} = \"{1}\"", where, text));
                break;
            }
        }
    }
}

}  // namespace

// The seed is kept beside the generator because the generator moves on with each draw, while
// Report has to name the value it began with.
RandomPlayer::RandomPlayer(Game& game, std::uint64_t seed) : _game(game), _seed(seed), _random(seed) {}

std::vector<std::string> RandomPlayer::NegativeAmounts(const World& world) {
    std::vector<std::string> found;
    // The world is searched in its saved form, so amounts are found at any depth without a list of
    // fields. The first key is empty, and a number counts only once a named key above it says so.
    FindNegatives(ParseJson(ToJson(world)), "world", "", found);
    return found;
}

bool RandomPlayer::Play(double seconds) {
    // Counted from the present clock, so a second call plays on for its own length.
    const double end = _seconds + seconds;
    while (_seconds < end) {
        std::string fault;
        try {
            TakeStep();
            fault = LookForFaults();
        } catch (const std::exception& error) {
            // An exception becomes a fault like the others, so that the steps that led to it are
            // still told.
            fault = Format("the step threw: {0}", error.what());
        }
        // Catches failures that the game recorded without throwing. One recorded earlier in the
        // same test counts too, and ends the play after its first step.
        if (fault.empty() && testing::Test::HasFailure()) fault = "the game failed, as said above";
        if (!fault.empty()) {
            Report(fault);
            return false;
        }
    }
    return true;
}

void RandomPlayer::TakeStep() {
    // A step may leave the game stopped, and the next one then does nothing but start it.
    if (!_game.IsRunning()) {
        _steps.push_back("start");
        _game.Start();
        return;
    }
    // Walking and tapping are what a player mostly does; quitting is rare, but each start must find the game whole.
    const std::uint64_t roll = _random.NextBits() % 1000;
    // The bounds are in thousandths: 30% walks, 35% taps, 8% double taps, 10% taps anywhere, 5%
    // drags, 7% waits, 2.5% back, 1% turning away and 1.5% restarts. Moving a bound changes what
    // an old seed plays.
    if (roll < 300) {
        Walk();
    } else if (roll < 650) {
        TapSomething(false);
    } else if (roll < 730) {
        TapSomething(true);
    } else if (roll < 830) {
        TapAnywhere();
    } else if (roll < 880) {
        DragAnywhere();
    } else if (roll < 950) {
        Wait(Uniform(0.5, 6));
    } else if (roll < 975) {
        _steps.push_back("back");
        _game.PressKey(Key::Escape);
        _seconds += Game::FrameSeconds;
    } else if (roll < 985) {
        const int minutes = 1 + static_cast<int>(Pick(90));
        _steps.push_back(Format("turn away for {0} min", minutes));
        // The minutes away are not added to _seconds, which would otherwise use up the play and
        // set off the hold limits; the second waited afterwards is.
        _game.LeaveFor(TimeSpan::FromMinutes(minutes));
        Wait(1);
    } else {
        RestartGame();
    }
}

void RandomPlayer::Walk() {
    const double angle = Uniform(0, 2 * Pi);
    // The lower bound keeps the push clear of the joystick's centre.
    const float tilt = static_cast<float>(Uniform(0.3, 1));
    const Vector2 direction{static_cast<float>(std::cos(angle)) * tilt, static_cast<float>(std::sin(angle)) * tilt};
    // From 10 to 179 frames.
    const int frames = 10 + static_cast<int>(Pick(170));
    _steps.push_back(Format("walk ({0:F2}, {1:F2}) for {2} frames", direction.X, direction.Y, frames));
    for (int frame = 0; frame < frames && _game.IsRunning(); ++frame) {
        _game.Steer(direction);
        _game.Step();
        _seconds += Game::FrameSeconds;
    }
    if (_game.IsRunning()) _game.ReleaseJoystick();
}

void RandomPlayer::TapSomething(bool twice) {
    const std::vector<TapTarget> targets = TappableTargets();
    if (targets.empty()) {
        // The wait moves the clock on, so a screen without targets still reaches the hold limit
        // and the end of play.
        Wait(0.25);
        return;
    }
    const TapTarget& target = targets[Pick(targets.size())];
    _steps.push_back(Format("{0} \"{1}\"", twice ? "double-tap" : "tap", target.Name));
    _game.TapAt(target.Pixel);
    _seconds += Game::FrameSeconds;
    if (twice && _game.IsRunning()) {
        _game.Step(2);
        _game.TapAt(target.Pixel);
        // Two frames between the taps and one for the second tap.
        _seconds += 3 * Game::FrameSeconds;
    }
    Wait(Uniform(0.1, 1));
}

void RandomPlayer::TapAnywhere() {
    const Vector2 size = _game.App().Instance<Screen>().Size();
    // Values in braces are evaluated from left to right, so X is drawn before Y. As arguments of a
    // function call their order would be open, and a seed could play differently elsewhere.
    const Vector2 pixel{static_cast<float>(Uniform(0, size.X)), static_cast<float>(Uniform(0, size.Y))};
    _steps.push_back(Format("tap at ({0:F0}, {1:F0})", pixel.X, pixel.Y));
    _game.TapAt(pixel);
    _seconds += Game::FrameSeconds;
    Wait(Uniform(0.1, 1));
}

void RandomPlayer::DragAnywhere() {
    const Vector2 size = _game.App().Instance<Screen>().Size();
    const Vector2 from{static_cast<float>(Uniform(0, size.X)), static_cast<float>(Uniform(0, size.Y))};
    // Up to half the screen either way, so a drag may end beyond the edge.
    const Vector2 by{static_cast<float>(Uniform(-size.X / 2, size.X / 2)),
                     static_cast<float>(Uniform(-size.Y / 2, size.Y / 2))};
    _steps.push_back(Format("drag from ({0:F0}, {1:F0}) by ({2:F0}, {3:F0})", from.X, from.Y, by.X, by.Y));
    _game.ReleaseJoystick();
    auto& input = _game.App().Instance<Input>();
    constexpr int Frames = 12;
    input.PressPointer(from);
    for (int frame = 1; frame <= Frames && _game.IsRunning(); ++frame) {
        _game.Step();
        // Moves in twelve equal parts: after frame 3 the pointer has gone a quarter of the way.
        // The step may have stopped the game, so that is tested again, and the input is asked for
        // anew, before the pointer moves.
        if (_game.IsRunning()) _game.App().Instance<Input>().MovePointer(from + by * (1.0f * frame / Frames));
    }
    if (_game.IsRunning()) _game.App().Instance<Input>().ReleasePointer();
    _seconds += Frames * Game::FrameSeconds;
    Wait(0.3);
}

void RandomPlayer::Wait(double seconds) {
    // At least one frame, so that even the shortest wait moves the clock.
    const int frames = std::max(1, RoundToInt(seconds / Game::FrameSeconds));
    // Waits in a row share one line, which keeps them from crowding the real steps out of the
    // report. The line then gives the frames of the latest wait, and the count of steps does not
    // grow.
    if (!_steps.empty() && _steps.back().starts_with("wait")) {
        _steps.back() = Format("wait {0} frames and more", frames);
    } else {
        _steps.push_back(Format("wait {0} frames", frames));
    }
    _game.Step(frames);
    _seconds += frames * Game::FrameSeconds;
}

void RandomPlayer::RestartGame() {
    _steps.push_back("quit and start again");
    _game.Restart();
    ++_restarts;
    // The hold clocks belong to the game that was left; a hold from before the restart must not be
    // charged to the new one.
    _overlay.clear();
    _deafSince = -1;
}

std::string RandomPlayer::LookForHold() {
    if (!_game.IsRunning()) return {};
    const std::string overlay = FrontOverlay(_game);
    // A change of the overlay in front restarts its clock, and so does its closing.
    if (overlay != _overlay) {
        _overlay = overlay;
        _overlaySince = _seconds;
    }
    // An advert answers only its own cross, which `Game::CloseAdvert` taps; it is no hold while it plays.
    const bool advert = _game.IsVisible("CloseAdvert");
    // A screen that still lets the player walk is not held, even with nothing on it to tap.
    const bool deaf = !advert && TappableTargets().empty() && !HasJoystick();
    if (!deaf) {
        _deafSince = -1;
    } else if (_deafSince < 0) {
        // The value -1 stands for a screen that answers; the first check without an answer notes
        // the time. A screen silent since 100 s is reported once the clock has passed 280 s.
        _deafSince = _seconds;
    } else if (_seconds - _deafSince > LongestHold) {
        const bool loading = LoadingRendererBehaviour::Instance() && LoadingRendererBehaviour::Instance()->IsShown();
        return Format("nothing on the screen has answered for {0:F0} s{1}", _seconds - _deafSince,
                      loading           ? ", and the loading screen is up"
                      : overlay.empty() ? ""
                                        : ", with " + overlay + " open");
    }
    // Applies even while controls answer, which catches an overlay whose buttons never lead out of
    // it.
    if (!overlay.empty() && !advert && _seconds - _overlaySince > LongestOverlay) {
        return Format("{0} has stayed in front for {1:F0} s of tapping about", overlay, _seconds - _overlaySince);
    }
    // An advert that has been up this long is closed as a step of the play, and is not reported as
    // a fault.
    if (advert && _seconds - _overlaySince > LongestHold) {
        _steps.push_back("close the advert");
        _game.CloseAdvert();
    }
    return {};
}

std::string RandomPlayer::LookForFaults() {
    // A hold is reported first, and the world is then not searched in that round.
    if (const std::string hold = LookForHold(); !hold.empty()) return hold;
    if (!_game.IsRunning()) return {};
    const std::vector<std::string> negatives = NegativeAmounts(*_game.State());
    if (!negatives.empty()) return "a negative amount in the world: " + Join(negatives, "; ");
    return {};
}

void RandomPlayer::Report(const std::string& fault) const {
    // The screen where it happened, when BOREA_SHOTS names a folder for it.
    if (_game.IsRunning()) KeepShot(_game, Format("random-{0}-step-{1}", _seed, _steps.size()));
    // The sizes are unsigned, so the subtraction is made only when there are more steps than are
    // told. Of 100 steps, numbers 41 to 100 are listed.
    const std::size_t from = _steps.size() > StepsTold ? _steps.size() - StepsTold : 0;
    std::string told;
    for (std::size_t step = from; step < _steps.size(); ++step) told += Format("\n  {0}. {1}", step + 1, _steps[step]);
    // The failure is recorded without leaving the function, and Play then returns false to its
    // caller.
    ADD_FAILURE() << Format(
        "The random player with seed {0} found a fault after {1:F0} s of play and {2} steps: {3}\n"
        "Its last steps:{4}",
        _seed, _seconds, _steps.size(), fault, told);
}

double RandomPlayer::Uniform(double low, double high) {
    // Keeps the upper 53 bits, as many as a double holds exactly, and divides by 2 to the 53rd for
    // a fraction from 0 to just below 1. A fraction of 0.5 between 0.5 and 6 gives 3.25.
    return low + (high - low) * static_cast<double>(_random.NextBits() >> 11) / static_cast<double>(1ull << 53);
}

}  // namespace Borea
