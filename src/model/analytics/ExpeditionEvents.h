#pragma once

#include <string>

#include "model/analytics/IAnalyticsService.h"
#include "model/analytics/NamedAnalyticsEvent.h"
#include "model/collectables/Collectable.h"
#include "model/common/Kinds.h"

namespace Borea {

/// Expeditions became available.
struct ExpeditionsUnlock final : NamedAnalyticsEvent {
    ExpeditionsUnlock();
};

/// A locality was unlocked with this many levels.
struct ExpeditionUnlock final : NamedAnalyticsEvent {
    ExpeditionUnlock(LocalityType locality, int levels);

    LocalityType Locality;
    int Levels;

private:
    AnalyticsArgs Details() const override;
};

/// News of one level of a locality.
struct ExpeditionLevelEvent : NamedAnalyticsEvent {
    LocalityType Locality;
    int Level;

protected:
    ExpeditionLevelEvent(std::string name, LocalityType locality, int level);

private:
    AnalyticsArgs Details() const override;
};

/// A level was unlocked.
struct ExpeditionLevelUnlock final : ExpeditionLevelEvent {
    ExpeditionLevelUnlock(LocalityType locality, int level)
        : ExpeditionLevelEvent("qn_Core_expeditionLevelUnlock", locality, level) {}
};

/// A level was started.
struct ExpeditionLevelStart final : ExpeditionLevelEvent {
    ExpeditionLevelStart(LocalityType locality, int level)
        : ExpeditionLevelEvent("qn_Core_expeditionLevelStart", locality, level) {}
};

/// This share of a level's objectives is done.
struct ExpeditionLevelProgress final : NamedAnalyticsEvent {
    ExpeditionLevelProgress(LocalityType locality, int level, float progress);

    LocalityType Locality;
    int Level;
    float Progress;

private:
    AnalyticsArgs Details() const override;
};

/// A level was played to its end.
struct ExpeditionLevelComplete final : NamedAnalyticsEvent {
    ExpeditionLevelComplete(LocalityType locality, int level, double timeSeconds, List<Collectable> rewarded);

    LocalityType Locality;
    int Level;
    double TimeSeconds;
    List<Collectable> Revenue;

private:
    AnalyticsArgs Details() const override;
};

/// All of a locality's levels are completed.
struct ExpeditionComplete final : NamedAnalyticsEvent {
    explicit ExpeditionComplete(LocalityType locality);

    LocalityType Locality;

private:
    AnalyticsArgs Details() const override;
};

/// The player set out.
struct ExpeditionsEnter final : NamedAnalyticsEvent {
    explicit ExpeditionsEnter(int fullCounter);

    int FullCounter;

private:
    AnalyticsArgs Details() const override;
};

/// The player came back.
struct ExpeditionsExit final : NamedAnalyticsEvent {
    ExpeditionsExit(int fullCounter, int energySpent, double timeSeconds, List<Collectable> rewarded);

    int FullCounter;
    int EnergySpent;
    double TimeSeconds;
    List<Collectable> Revenue;

private:
    AnalyticsArgs Details() const override;
};

}  // namespace Borea
