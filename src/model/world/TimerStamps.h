#pragma once

#include "base/DateTime.h"
#include "model/world/World.h"

/// The world's timers read against the clock. A timer keeps when it started (or when it ends) and runs for its own
/// length from there, so one whose start lies ahead of the clock was started while the clock ran ahead: once the clock
/// is right again it would wait until the clock caught up, years later. Such a timer starts again from now, with its
/// whole length before it; one that legitimately ends ahead of now (a growing field, a settler's next order within its
/// delay) keeps its end.
namespace Borea::PastStamps {

/// A settler asks for food at most this long after it was first met or last served.
inline constexpr double NextOrderMostSeconds = 30;

/// The same world when no timer in it lies ahead of `now`; else a copy where each such timer starts at `now` (fields
/// and ice fields keep their length, a settler's next order is due `NextOrderMostSeconds` from now). A dormitory's
/// stopped production, kept as the largest time, stays stopped.
Shared<World> Of(const Shared<World>& world, DateTime now);

/// Whether `Of` would change the world.
bool AnyAhead(const World& world, DateTime now);

}  // namespace Borea::PastStamps
