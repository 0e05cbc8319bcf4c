#pragma once

#include "base/DateTime.h"
#include "model/store/Purchase.h"
#include "model/user/OffersIndex.h"

/// Stamps of what has happened (an offer shown, a product bought, the player begun), read against the clock. One
/// that lies ahead of the clock was made while it ran ahead, and is taken as now: what waits on it would otherwise
/// wait until the clock caught up, years later. Stamps of when something will end are not of this kind.
namespace Borea::PastStamps {

/// The stamp, or `now` when it lies ahead.
inline DateTime AtMost(DateTime stamp, DateTime now) {
    return stamp > now ? now : stamp;
}

/// The same index when no stamp in it lies ahead. The triple offer's end is set when a pack is bought, and is otherwise
/// at most `tripleWindow` ahead: one further ahead was bought or opened while the clock ran ahead, and ends now.
Shared<OffersIndex> Of(const Shared<OffersIndex>& index, DateTime now, TimeSpan tripleWindow);
/// The same list when no purchase in it lies ahead.
List<Purchase> Of(const List<Purchase>& purchases, DateTime now);

}  // namespace Borea::PastStamps
