/*
 * Keeps timed boosters as records in the latest user's properties and holds no copy of its own, so
 * each query reads them afresh. Changes go through one path: find the record or a blank one, alter
 * the copy, save it, then announce its type. The timer's tick drives the rest, as it either
 * publishes a refresh for a running booster or ends it.
 */
#include "world/boosters/RuntimeBoosterService.h"

#include "model/common/RecordChanges.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "world/time/IActivityTimerService.h"
#include "world/time/IVirtualTimeService.h"

namespace Borea {
namespace {

auto OfType(BoosterType type) {
    // Tolerates absent entries, which the stored list may hold.
    return [type](const Shared<BoosterIndex>& booster) { return booster && booster->Type == type; };
}

}  // namespace

RuntimeBoosterService::RuntimeBoosterService(IUserService& user, IVirtualTimeService& time,
                                             IActivityTimerService& timer)
    : _user(user), _time(time) {
    timer.TickListener().Subscribe([this] { OnTick(); }).AddTo(_subscriptions);
}

bool RuntimeBoosterService::Active(BoosterType type) const {
    const BoosterIndex booster = Find(type);
    return booster.Enabled && booster.Active;
}

float RuntimeBoosterService::SecondsLeft(BoosterType type) const {
    return Active(type) ? static_cast<float>(_time.TimeLeft(Find(type).EndsAt).TotalSeconds()) : 0;
}

void RuntimeBoosterService::Append(TimeSpan duration, BoosterType type) {
    BoosterIndex booster = Find(type);
    // With 30 seconds left, adding 60 gives 90; a booster that is not running gets 60 from now.
    // Enabled is left as it was, so Active can still be false afterwards.
    booster.EndsAt = (booster.Active ? booster.EndsAt : _time.Current()) + duration;
    booster.Active = true;
    Save(booster);
}

void RuntimeBoosterService::SetEnabled(BoosterType type) {
    BoosterIndex booster = Find(type);
    booster.Enabled = true;
    Save(booster);
}

void RuntimeBoosterService::Dispose() {
    // Goes first, so that no tick publishes to a completed stream.
    _subscriptions.Clear();
    _updated.OnCompleted();
    _intervalRefresh.OnCompleted();
}

List<BoosterIndex> RuntimeBoosterService::Stored() const {
    return _user.Latest()->Properties<Properties>()->Boosters;
}

BoosterIndex RuntimeBoosterService::Find(BoosterType type) const {
    const Shared<BoosterIndex> stored = FirstOrDefault(Stored(), OfType(type));
    return stored ? *stored : BoosterIndex{.Type = type};
}

void RuntimeBoosterService::Save(const BoosterIndex& booster) {
    const auto properties = _user.Latest()->Properties<Properties>();
    const auto boosters = ReplacingOrAdding(properties->Boosters, OfType(booster.Type), Share(booster));
    // Nobody waits for the update, and it is started before listeners hear of the change.
    _user.UpdateAsync(With(properties, &Properties::Boosters, boosters)).Forget();
    _updated.OnNext(booster.Type);
}

void RuntimeBoosterService::OnTick() {
    for (const auto& stored : WithoutAbsent(Stored())) {
        // Read again, since whoever heard of the previous booster may have changed this one.
        BoosterIndex booster = Find(stored->Type);
        if (!booster.Enabled || !booster.Active) continue;
        // An end equal to the current time already counts as over.
        if (booster.EndsAt > _time.Current()) {
            _intervalRefresh.OnNext(booster.Type);
        } else {
            booster.Active = false;
            Save(booster);
        }
    }
}

}  // namespace Borea
