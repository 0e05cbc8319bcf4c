/*
 * Maps expedition events to named SDK calls that carry the short context, in which the
 * collectables are null. The progress, level completion and exit routers append fields of their
 * own through an ExtraContext record. Its Fields list names the JSON keys, and AsExtraJson joins
 * them to the context in one object. Without a context that text is empty, and the extra fields
 * are dropped with it.
 */
#pragma once

#include "base/Math.h"
#include "commerce/analytics/routers/BaseVeloraRouter.h"
#include "model/analytics/ExpeditionEvents.h"

// Expeditions. A locality keeps its capital letter here, unlike inside a context.
namespace Borea {

class ExpeditionsUnlockRouter final : public BaseVeloraRouter<ExpeditionsUnlock> {
    using BaseVeloraRouter::BaseVeloraRouter;
    // Sends nothing from the event itself; its arrival is the whole message.
    void RouteImpl(Event, Context context) override {
        ApiService().TrackEvent("expeditions_unlock", AsShortJson(context));
    }
};

class ExpeditionUnlockRouter final : public BaseVeloraRouter<ExpeditionUnlock> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        // The number here is the event's Levels value, where the level events below send a single
        // Level.
        ApiService().TrackEvent("expedition_unlock", event.Levels, NameOf(event.Locality), AsShortJson(context));
    }
};

class ExpeditionCompleteRouter final : public BaseVeloraRouter<ExpeditionComplete> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        ApiService().TrackEvent("expedition_complete", NameOf(event.Locality), AsShortJson(context));
    }
};

class ExpeditionLevelUnlockRouter final : public BaseVeloraRouter<ExpeditionLevelUnlock> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        ApiService().TrackEvent("expedition_level_unlock", event.Level, NameOf(event.Locality), AsShortJson(context));
    }
};

class ExpeditionLevelStartRouter final : public BaseVeloraRouter<ExpeditionLevelStart> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        ApiService().TrackEvent("expedition_level_start", event.Level, NameOf(event.Locality), AsShortJson(context));
    }
};

class ExpeditionLevelProgressRouter final : public BaseVeloraRouter<ExpeditionLevelProgress> {
    using BaseVeloraRouter::BaseVeloraRouter;

    // With a progress of 0.5, the context's closing brace gives way to ,"progress":0.5} at the end
    // of the text.
    struct ExtraContext {
        float Progress = 0;

        static void Fields(auto&& field) { field("progress", &ExtraContext::Progress); }
    };

    void RouteImpl(Event event, Context context) override {
        const ExtraContext extra{event.Progress};
        ApiService().TrackEvent("expedition_level_progress", event.Level, NameOf(event.Locality),
                                AsExtraJson(context, extra));
    }
};

class ExpeditionLevelCompleteRouter final : public BaseVeloraRouter<ExpeditionLevelComplete> {
    using BaseVeloraRouter::BaseVeloraRouter;

    struct ExtraContext {
        int TimeSeconds = 0;
        // Written as null when the event has no revenue list, and as {} when the list is empty.
        NamedAmounts Revenue;

        static void Fields(auto&& field) {
            field("time_seconds", &ExtraContext::TimeSeconds);
            field("revenue", &ExtraContext::Revenue);
        }
    };

    void RouteImpl(Event event, Context context) override {
        // The values are matched to the fields by position, so their order must follow the struct.
        // The time loses its fraction: 12.9 seconds are sent as 12. Revenue entries of the same
        // type are summed.
        const ExtraContext extra{TruncateToInt(event.TimeSeconds), AsNamedAmounts(event.Revenue)};
        ApiService().TrackEvent("expedition_level_complete", event.Level, NameOf(event.Locality),
                                AsExtraJson(context, extra));
    }
};

class ExpeditionsEnterRouter final : public BaseVeloraRouter<ExpeditionsEnter> {
    using BaseVeloraRouter::BaseVeloraRouter;
    void RouteImpl(Event event, Context context) override {
        // The context takes the place where other events send the locality, and the last text
        // stays empty, as no locality belongs to this event.
        ApiService().TrackEvent("expeditions_enter", event.FullCounter, AsShortJson(context), "");
    }
};

// Listens to ExpeditionsExit and reports it as expeditions_exit; no level is sent.
class ExpeditionLevelExitRouter final : public BaseVeloraRouter<ExpeditionsExit> {
    using BaseVeloraRouter::BaseVeloraRouter;

    struct ExtraContext {
        int EnergySpent = 0;
        // Keeps the fraction, unlike the whole seconds of a completed level: 12.9 stays 12.9.
        double TimeSeconds = 0;
        NamedAmounts Rewarded;

        static void Fields(auto&& field) {
            field("energy_spent", &ExtraContext::EnergySpent);
            field("time_seconds", &ExtraContext::TimeSeconds);
            field("rewarded", &ExtraContext::Rewarded);
        }
    };

    void RouteImpl(Event event, Context context) override {
        // The event's Revenue goes out under the key "rewarded", while the completion event above
        // uses "revenue" for its own.
        const ExtraContext extra{event.EnergySpent, event.TimeSeconds, AsNamedAmounts(event.Revenue)};
        ApiService().TrackEvent("expeditions_exit", event.FullCounter, AsExtraJson(context, extra), "");
    }
};

}  // namespace Borea
