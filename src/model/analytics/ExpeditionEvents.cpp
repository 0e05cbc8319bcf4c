/*
 * Builds the expedition events, from the unlocking of the feature to the player's return. None of
 * them passes arguments to the base, so Args is absent and the values live in typed fields.
 * Details turns those fields into named values for Describe, with localities in snake case and
 * rewards written by CollectablesConverter. A back end that needs the values has to cast the
 * event, and a new field must be added to Details as well or log lines will lack it.
 */
#include "model/analytics/ExpeditionEvents.h"

namespace Borea {

// This name and the next differ by a single "s": the plural is for expeditions as a whole, the
// singular for one locality.
ExpeditionsUnlock::ExpeditionsUnlock() : NamedAnalyticsEvent("qn_Core_expeditionsUnlock") {}

ExpeditionUnlock::ExpeditionUnlock(LocalityType locality, int levels)
    : NamedAnalyticsEvent("qn_Core_expeditionUnlock"), Locality(locality), Levels(levels) {}

AnalyticsArgs ExpeditionUnlock::Details() const {
    return {{"Locality", NameOf(Locality, Spelling::Snake)}, {"Levels", Levels}};
}

ExpeditionLevelEvent::ExpeditionLevelEvent(std::string name, LocalityType locality, int level)
    : NamedAnalyticsEvent(std::move(name)), Locality(locality), Level(level) {}

// Serves both the unlock and the start of a level, which add no fields of their own.
AnalyticsArgs ExpeditionLevelEvent::Details() const {
    return {{"Locality", NameOf(Locality, Spelling::Snake)}, {"Level", Level}};
}

// Derives straight from NamedAnalyticsEvent, so a cast to ExpeditionLevelEvent does not match it,
// and it lists locality and level itself.
ExpeditionLevelProgress::ExpeditionLevelProgress(LocalityType locality, int level, float progress)
    : NamedAnalyticsEvent("qn_Core_expeditionLevelProgress"), Locality(locality), Level(level), Progress(progress) {}

AnalyticsArgs ExpeditionLevelProgress::Details() const {
    return {{"Locality", NameOf(Locality, Spelling::Snake)}, {"Level", Level}, {"Progress", Progress}};
}

ExpeditionLevelComplete::ExpeditionLevelComplete(LocalityType locality, int level, double timeSeconds,
                                                 List<Collectable> rewarded)
    : NamedAnalyticsEvent("qn_Core_expeditionLevelComplete"),
      Locality(locality),
      Level(level),
      TimeSeconds(timeSeconds),
      Revenue(std::move(rewarded)) {}

// The rewards passed to the constructor appear under the key Revenue.
AnalyticsArgs ExpeditionLevelComplete::Details() const {
    return {{"Locality", NameOf(Locality, Spelling::Snake)},
            {"Level", Level},
            {"TimeSeconds", TimeSeconds},
            {"Revenue", CollectablesConverter::Write(Revenue)}};
}

ExpeditionComplete::ExpeditionComplete(LocalityType locality)
    : NamedAnalyticsEvent("qn_Core_expeditionComplete"), Locality(locality) {}

AnalyticsArgs ExpeditionComplete::Details() const {
    return {{"Locality", NameOf(Locality, Spelling::Snake)}};
}

ExpeditionsEnter::ExpeditionsEnter(int fullCounter)
    : NamedAnalyticsEvent("qn_Core_expeditionsEnter"), FullCounter(fullCounter) {}

// A counter of 3 is described as FullCounter 3 plus the event's Name, with no Args entry.
AnalyticsArgs ExpeditionsEnter::Details() const {
    return {{"FullCounter", FullCounter}};
}

ExpeditionsExit::ExpeditionsExit(int fullCounter, int energySpent, double timeSeconds, List<Collectable> rewarded)
    : NamedAnalyticsEvent("qn_Core_expeditionsExit"),
      FullCounter(fullCounter),
      EnergySpent(energySpent),
      TimeSeconds(timeSeconds),
      Revenue(std::move(rewarded)) {}

AnalyticsArgs ExpeditionsExit::Details() const {
    return {{"FullCounter", FullCounter},
            {"EnergySpent", EnergySpent},
            {"TimeSeconds", TimeSeconds},
            {"Revenue", CollectablesConverter::Write(Revenue)}};
}

}  // namespace Borea
