#pragma once

#include "base/Observable.h"
#include "base/TimeSpan.h"
#include "model/character/CharacterValues.h"

namespace Borea {

/// The character's timed boosters, which are kept in the user's properties.
class IBoosterService {
public:
    virtual ~IBoosterService() = default;

    /// Whether it is both enabled and running.
    virtual bool Active(BoosterType type) const = 0;
    virtual bool Enabled(BoosterType type) const = 0;
    /// 0 unless it is active; negative between its end and the tick that switches it off.
    virtual float SecondsLeft(BoosterType type) const = 0;

    /// Each booster whose state has just changed.
    virtual Observable<BoosterType> UpdatedListener() const = 0;
    /// Each running booster, once a second.
    virtual Observable<BoosterType> IntervalRefreshListener() const = 0;

    /// Extends a running booster, or starts it now.
    virtual void Append(TimeSpan duration, BoosterType type) = 0;
    virtual void SetEnabled(BoosterType type) = 0;
};

}  // namespace Borea
