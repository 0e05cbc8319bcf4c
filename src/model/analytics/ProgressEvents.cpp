/*
 * Builds the events for launch, tutorial, quests, tools, buildings and enemies. Tutorial steps and
 * quests send their values as arguments; the tool, building and enemy events keep them in typed
 * fields, which Details hands to Describe.
 */
#include "model/analytics/ProgressEvents.h"

#include "base/Format.h"

namespace Borea {

BaseAppLoaded::BaseAppLoaded() : NamedAnalyticsEvent("qn_Base_appLoaded") {}

BaseFirstLaunch::BaseFirstLaunch() : NamedAnalyticsEvent("qn_s_Base_firstLaunch") {}

BaseTutorialComplete::BaseTutorialComplete() : NamedAnalyticsEvent("qn_Base_tutorialCompleted") {}

// The step's name is part of the event name, so steps count as separate events. The argument
// starts with ten times the step's value, padded to three digits: value 3 gives "030_" and then
// the step.
BaseTutorialStepComplete::BaseTutorialStepComplete(TutorialStepType step)
    : NamedAnalyticsEvent("qn_Base_tutorialStepComplete" + NameOf(step),
                          AnalyticsArgs{{"stepType", Format("{0:D3}_{1}", static_cast<int>(step) * 10, step)}}) {}

// Id and index are arguments already, so Details is not overridden.
LevelEvent::LevelEvent(std::string name, const std::string& id, int index)
    : NamedAnalyticsEvent(std::move(name), AnalyticsArgs{{"id", id}, {"index", index}}), Id(id), Index(index) {}

ToolTaken::ToolTaken(ToolType type) : NamedAnalyticsEvent("qn_Core_toolTaken"), Type(type) {}

AnalyticsArgs ToolTaken::Details() const {
    return {{"Type", NameOf(Type, Spelling::Snake)}};
}

ToolUpgradeEvent::ToolUpgradeEvent(std::string name, ToolType type, int level)
    : NamedAnalyticsEvent(std::move(name)), Type(type), Level(level) {}

AnalyticsArgs ToolUpgradeEvent::Details() const {
    return {{"Type", NameOf(Type, Spelling::Snake)}, {"Level", Level}};
}

BuildingEvent::BuildingEvent(std::string name, const std::string& id) : NamedAnalyticsEvent(std::move(name)), Id(id) {}

AnalyticsArgs BuildingEvent::Details() const {
    return {{"Id", Id}};
}

BuildingUpgradeEvent::BuildingUpgradeEvent(std::string name, const std::string& id, int level)
    : NamedAnalyticsEvent(std::move(name)), Id(id), Level(level) {}

AnalyticsArgs BuildingUpgradeEvent::Details() const {
    return {{"Id", Id}, {"Level", Level}};
}

// The type is stored as passed; the caller supplies the lower case.
EnemySlayed::EnemySlayed(std::string type) : NamedAnalyticsEvent("qn_Core_enemySlayed"), Type(std::move(type)) {}

AnalyticsArgs EnemySlayed::Details() const {
    return {{"Type", Type}};
}

}  // namespace Borea
