/*
 * Plays a list of vibration steps on a game controller. Vibrate starts the first step, and Advance
 * counts its time down and starts the next through StartStep, which also silences the motors once
 * the list is over.
 */
#include "engine/desktop/RumbleVibrator.h"

#include <SDL.h>

#include "base/Math.h"

namespace Engine {
namespace {

/// Opens the controller at first use; SDL closes it with its joystick system.
SDL_GameController* FindController() {
    for (int device = 0; device < SDL_NumJoysticks(); ++device) {
        if (!SDL_IsGameController(device)) continue;
        // A controller already open is reused, since opening it again would only raise SDL's count
        // of its users.
        SDL_GameController* opened = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(device));
        return opened ? opened : SDL_GameControllerOpen(device);
    }
    return nullptr;
}

void Rumble(VibrationStep step) {
    if (SDL_GameController* controller = FindController()) {
        const auto speed = static_cast<Uint16>(Base::Clamp01(step.Strength) * SDL_MAX_UINT16);
        // At least 1 millisecond, so that a very short step is not rounded down to none.
        SDL_GameControllerRumble(controller, speed, speed, std::max(1, Base::CeilToInt(step.Seconds * 1000)));
    }
}

}  // namespace

RumbleVibrator::RumbleVibrator() {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

RumbleVibrator::~RumbleVibrator() {
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void RumbleVibrator::Vibrate(std::vector<VibrationStep> steps, std::optional<size_t> repeatFrom) {
    _steps = std::move(steps);
    _repeatFrom = repeatFrom;
    StartStep(0);
}

void RumbleVibrator::Cancel() {
    // With no steps, step 0 is already past the end, which sends a strength of 0.
    Vibrate({}, {});
}

void RumbleVibrator::Advance(float seconds) {
    if (_step >= _steps.size() || (_secondsLeft -= seconds) > 0) return;
    // Three steps repeated from 1 play as 0, 1, 2, 1, 2. Without a repeat the index moves past the
    // end, where Advance does nothing more.
    StartStep(_step + 1 < _steps.size() ? _step + 1 : _repeatFrom.value_or(_steps.size()));
}

void RumbleVibrator::StartStep(size_t step) {
    const VibrationStep now = step < _steps.size() ? _steps[step] : VibrationStep{.Strength = 0};
    _step = step;
    _secondsLeft = now.Seconds;
    Rumble(now);
}

}  // namespace Engine
