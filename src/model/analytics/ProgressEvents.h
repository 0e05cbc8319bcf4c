#pragma once

#include <string>

#include "model/analytics/IAnalyticsService.h"
#include "model/analytics/NamedAnalyticsEvent.h"
#include "model/character/Tool.h"
#include "model/user/TutorialStepType.h"

namespace Borea {

/// The game has started and shows the world.
struct BaseAppLoaded final : NamedAnalyticsEvent {
    BaseAppLoaded();
};

/// The game runs for the first time.
struct BaseFirstLaunch final : NamedAnalyticsEvent {
    BaseFirstLaunch();
};

/// The tutorial is over.
struct BaseTutorialComplete final : NamedAnalyticsEvent {
    BaseTutorialComplete();
};

/// A tutorial step was reached for the first time.
struct BaseTutorialStepComplete final : NamedAnalyticsEvent {
    explicit BaseTutorialStepComplete(TutorialStepType step);
};

/// News of a quest, which analytics calls a level, and its position in the line.
struct LevelEvent : NamedAnalyticsEvent {
    std::string Id;
    int Index;

protected:
    LevelEvent(std::string name, const std::string& id, int index);
};

/// A quest became active.
struct LevelStarted final : LevelEvent {
    LevelStarted(const std::string& id, int index) : LevelEvent("qn_Core_levelStarted", id, index) {}
};

/// A quest was completed.
struct LevelCompleted final : LevelEvent {
    LevelCompleted(const std::string& id, int index) : LevelEvent("qn_Core_levelCompleted", id, index) {}
};

/// The character got a tool.
struct ToolTaken final : NamedAnalyticsEvent {
    explicit ToolTaken(ToolType type);

    ToolType Type;

private:
    AnalyticsArgs Details() const override;
};

/// News of a tool's upgrade.
struct ToolUpgradeEvent : NamedAnalyticsEvent {
    ToolType Type;
    int Level;

protected:
    ToolUpgradeEvent(std::string name, ToolType type, int level);

private:
    AnalyticsArgs Details() const override;
};

/// A tool's upgrade began.
struct ToolUpgradeStarted final : ToolUpgradeEvent {
    ToolUpgradeStarted(ToolType type, int level) : ToolUpgradeEvent("qn_Core_toolUpgradeStarted", type, level) {}
};

/// A tool's upgrade is done.
struct ToolUpgradeCompleted final : ToolUpgradeEvent {
    ToolUpgradeCompleted(ToolType type, int level) : ToolUpgradeEvent("qn_Core_toolUpgradeCompleted", type, level) {}
};

/// News of a building's construction.
struct BuildingEvent : NamedAnalyticsEvent {
    std::string Id;

protected:
    BuildingEvent(std::string name, const std::string& id);

private:
    AnalyticsArgs Details() const override;
};

/// A quest unlocked a building's sink.
struct BuildingUnlocked final : BuildingEvent {
    explicit BuildingUnlocked(const std::string& id) : BuildingEvent("qn_Core_buildingUnlocked", id) {}
};

/// A building's sink was filled.
struct BuildingCompleted final : BuildingEvent {
    explicit BuildingCompleted(const std::string& id) : BuildingEvent("qn_Core_buildingCompleted", id) {}
};

/// News of a building's upgrade.
struct BuildingUpgradeEvent : NamedAnalyticsEvent {
    std::string Id;
    int Level;

protected:
    BuildingUpgradeEvent(std::string name, const std::string& id, int level);

private:
    AnalyticsArgs Details() const override;
};

/// A building's upgrade began.
struct BuildingUpgradeStarted final : BuildingUpgradeEvent {
    BuildingUpgradeStarted(const std::string& id, int level)
        : BuildingUpgradeEvent("qn_Core_buildingUpgradeStarted", id, level) {}
};

/// A building's upgrade is done.
struct BuildingUpgradeCompleted final : BuildingUpgradeEvent {
    BuildingUpgradeCompleted(const std::string& id, int level)
        : BuildingUpgradeEvent("qn_Core_buildingUpgradeCompleted", id, level) {}
};

/// The character killed an enemy, whose type is given in lower case.
struct EnemySlayed final : NamedAnalyticsEvent {
    explicit EnemySlayed(std::string type);

    std::string Type;

private:
    AnalyticsArgs Details() const override;
};

}  // namespace Borea
