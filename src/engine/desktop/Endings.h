#pragma once

#include <cstdlib>
#include <functional>

/// The ways the system ends a game in a window, each turned into a quit that saves first.
namespace Engine::Endings {

/// SIGHUP (the terminal closed), SIGINT, SIGTERM and SIGQUIT ask for a quit from then on. A game that has not
/// quit within `QuitSeconds` of the first, stuck in a long step, ends at once without its last save; so does a
/// second signal. The game's saves are each written whole, so the last completed one is what the next start reads.
void CatchQuitSignals();

/// The signal that asked for a quit, or 0.
int QuitSignal();

/// How long a game may take to quit after a signal.
inline constexpr int QuitSeconds = 15;

/// To be called once the game has quit and written its last save: a signal after it is too late to matter, and the
/// process ends with `status` if its teardown has not ended it within `QuitSeconds`.
void Ended(int status = EXIT_SUCCESS);

/// When the connection to the display breaks, `save` runs before the process ends with `EXIT_FAILURE`: the display's
/// library ends it from within whatever call found the break, and would otherwise give the game no chance to save.
void SaveOnLostDisplay(std::function<void()> save);

}  // namespace Engine::Endings
