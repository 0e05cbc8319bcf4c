#pragma once

#include "base/Subject.h"
#include "framework/context/IContext.h"
#include "model/user/BoosterIndex.h"
#include "world/boosters/IBoosterService.h"

namespace Borea {

class IActivityTimerService;
class IVirtualTimeService;

/// Reads and writes the boosters in the latest user's properties, and switches each off at the first tick after its
/// end.
class RuntimeBoosterService final : public IBoosterService {
public:
    RuntimeBoosterService(IUserService& user, IVirtualTimeService& time, IActivityTimerService& timer);

    bool Active(BoosterType type) const override;
    bool Enabled(BoosterType type) const override { return Find(type).Enabled; }
    float SecondsLeft(BoosterType type) const override;

    Observable<BoosterType> UpdatedListener() const override { return _updated; }
    Observable<BoosterType> IntervalRefreshListener() const override { return _intervalRefresh; }

    void Append(TimeSpan duration, BoosterType type) override;
    void SetEnabled(BoosterType type) override;

    /// Stops following the tick and completes both streams.
    void Dispose();

private:
    List<BoosterIndex> Stored() const;
    /// A copy of the stored record, or a new one.
    BoosterIndex Find(BoosterType type) const;
    /// Stores the record and announces it.
    void Save(const BoosterIndex& booster);
    void OnTick();

    IUserService& _user;
    IVirtualTimeService& _time;
    Subject<BoosterType> _updated;
    Subject<BoosterType> _intervalRefresh;
    SubscriptionGroup _subscriptions;
};

}  // namespace Borea
