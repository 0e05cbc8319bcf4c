#pragma once

#include "base/DateTime.h"
#include "model/world/World.h"

/// The world's timers read against the game's clock. A timer keeps when it started and runs for its own length from
/// there, so what remains of it is never more than that length while its start is not ahead of the clock. One whose
/// start lies ahead was started while the clock ran ahead, or the clock has been set back since: it would wait until
/// the clock caught up, years later perhaps. Such a timer starts again from now, with its whole length before it and no
/// more. Stamps of when something may happen next (a settler's next order) are not timers of this kind.
namespace Borea::PastStamps {

/// The same world when no timer in it starts ahead of `now`; else a copy where each such timer starts at `now` (fields
/// and ice fields keep their length). A dormitory's stopped production, kept as the largest time, stays stopped.
Shared<World> Of(const Shared<World>& world, DateTime now);

/// Whether `Of` would change the world.
bool AnyAhead(const World& world, DateTime now);

}  // namespace Borea::PastStamps
