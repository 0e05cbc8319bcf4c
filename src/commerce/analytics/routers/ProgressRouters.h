/*
 * Turns gameplay progress events into calls on the analytics service behind ApiService(). Every
 * router here binds one event type through BaseVeloraRouter and overrides RouteImpl, which picks
 * values out of the event and makes at most one tracking call. App loading, quests and the
 * tutorial have tracking methods of their own, while tools, buildings and enemies go through
 * TrackEvent under a fixed event name. The routers declare no fields, so nothing is carried over
 * from one event to the next.
 */
#pragma once

#include "base/Format.h"
#include "commerce/analytics/routers/BaseVeloraRouter.h"
#include "model/analytics/ProgressEvents.h"

// The player's way through the tutorial, the quests, the tools and the buildings.
namespace Borea {

// Reports only the fact that loading finished; neither the event nor its context goes into the
// call.
class BaseAppLoadedRouter final : public BaseVeloraRouter<BaseAppLoaded> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event, Context) override { ApiService().TrackApplicationLoaded(); }
};

/// The quest's number from 1 and its id: "001-intro".
inline std::string LevelTagOf(const LevelEvent& event) {
    // Index counts from 0, so 1 is added before padding to three digits: Index 11 with the id
    // "forest" gives "012-forest".
    return Format("{0:D3}-{1}", event.Index + 1, event.Id);
}

class LevelStartedRouter final : public BaseVeloraRouter<LevelStarted> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        // The tag and the number both come from the same Index, so they agree: Index 4 yields a
        // tag starting with "005" and the number 5.
        ApiService().TrackLevelStarted(LevelTagOf(event), event.Index + 1, 0, {}, 0, AsShortJson(context));
    }
};

class LevelCompletedRouter final : public BaseVeloraRouter<LevelCompleted> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        // The tag is built as for LevelStarted, so the start and the end of one quest carry the
        // same tag. The context goes out through AsJson here, not AsShortJson as in the other
        // routers that send it.
        ApiService().TrackLevelCompleted(LevelTagOf(event), event.Index + 1, 0, {}, 0, AsJson(context));
    }
};

class BaseTutorialStepRouter final : public BaseVeloraRouter<BaseTutorialStepComplete> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context) override {
        // An event without arguments is dropped without a report, because the step's type is read
        // from them. When they exist, "stepType" is read as a string.
        if (event.Args()) ApiService().TrackTutorialStep("fpp", event.Args()->At("stepType").As<std::string>());
    }
};

class BaseTutorialCompleteRouter final : public BaseVeloraRouter<BaseTutorialComplete> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event, Context) override { ApiService().TrackTutorialCompleted(); }
};

class ToolTakenRouter final : public BaseVeloraRouter<ToolTaken> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        // ContextNameOf turns the tool's type into the value that is sent, and the upgrade routers
        // below use it too, so one tool is named alike in all three reports.
        ApiService().TrackEvent("tool_taken", ContextNameOf(event.Type), AsShortJson(context));
    }
};

class ToolUpgradeStartedRouter final : public BaseVeloraRouter<ToolUpgradeStarted> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        // The level goes ahead of the tool's name, and the completed report keeps this order.
        ApiService().TrackEvent("tool_upgrade_started", event.Level, ContextNameOf(event.Type), AsShortJson(context));
    }
};

class ToolUpgradeCompletedRouter final : public BaseVeloraRouter<ToolUpgradeCompleted> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        ApiService().TrackEvent("tool_upgrade_completed", event.Level, ContextNameOf(event.Type), AsShortJson(context));
    }
};

class BuildingUnlockedRouter final : public BaseVeloraRouter<BuildingUnlocked> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        // Buildings are told apart by the event's own Id, which needs no conversion.
        ApiService().TrackEvent("building_unlocked", event.Id, AsShortJson(context));
    }
};

class BuildingCompletedRouter final : public BaseVeloraRouter<BuildingCompleted> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        ApiService().TrackEvent("building_completed", event.Id, AsShortJson(context));
    }
};

class BuildingUpgradeStartedRouter final : public BaseVeloraRouter<BuildingUpgradeStarted> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        ApiService().TrackEvent("building_upgrade_started", event.Level, event.Id, AsShortJson(context));
    }
};

class BuildingUpgradeCompletedRouter final : public BaseVeloraRouter<BuildingUpgradeCompleted> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        ApiService().TrackEvent("building_upgrade_completed", event.Level, event.Id, AsShortJson(context));
    }
};

class EnemySlayedRouter final : public BaseVeloraRouter<EnemySlayed> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        // The enemy's type is passed on as it stands, without the ContextNameOf step that tools
        // need.
        ApiService().TrackEvent("enemy_slayed", event.Type, AsShortJson(context));
    }
};

}  // namespace Borea
