#pragma once

#include <gmock/gmock.h>

#include "base/Clock.h"
#include "base/RecordJson.h"
#include "engine/scene/Application.h"
#include "expeditions/progress/RuntimeExpeditionsService.h"
#include "framework/context/Environment.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/params/IParamsService.h"
#include "framework/storage/EphemeralStorageService.h"
#include "framework/user/LocalUserService.h"
#include "model/actions/Actions.h"
#include "model/analytics/CommerceEvents.h"
#include "model/common/RecordChanges.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "model/serialize/JsonSerializeServices.h"
#include "model/user/Properties.h"
#include "model/world/World.h"
#include "world/DefaultWorldService.h"
#include "world/time/LocalVirtualTimeService.h"

namespace Borea {

/// "wood:5,stone:3" as a list, and back.
inline List<Collectable> Goods(std::string_view text) {
    return CollectablesConverter::Read(text);
}

inline std::string TextOf(const List<Collectable>& goods) {
    return CollectablesConverter::Write(goods);
}

/// Keeps the warnings and the errors.
struct RecordingLogger final : ILoggerService {
    void Verbose(std::string_view) override {}
    void Debug(std::string_view) override {}
    void Info(std::string_view) override {}
    void Warning(std::string_view message) override { Lines.emplace_back(message); }
    void Error(std::string_view message) override { Lines.push_back(Format("ERROR {0}", message)); }
    // Passes through the text overload, so an exception is also kept with the "ERROR " prefix.
    void Error(const std::exception_ptr& failure) override { Error(MessageOf(failure)); }

    std::vector<std::string> Lines;
};

/// Keeps the last word of each event's name; that of a resource event is followed by its goods and their source.
struct RecordingAnalytics final : IAnalyticsService {
    void Event(const IAnalyticsEvent& event) override {
        // Only what follows the last underscore is kept: "a_b_c" gives "c", and a name without one
        // stays whole.
        std::string line = Split(event.Name(), '_').back();
        if (const auto* resource = dynamic_cast<const ResourceEvent*>(&event)) {
            line += Format(" {0} {1}", TextOf({resource->Collectable}), resource->SourceType);
        }
        // Both lists grow by one per event, so the same index in `Lines` and `Details` means the
        // same event.
        Lines.push_back(line);
        Details.push_back(event.Describe());
    }
    void Property(const IAnalyticsProperty&) override {}

    std::vector<std::string> Lines;
    std::vector<AnalyticsArgs> Details;
};

struct FixedParams final : IParamsService {
    AnyValue Loaded() const override { return Value; }

    // Read afresh by each `Loaded` call, so a value assigned later is what the next call returns.
    Shared<ParamsWrapper> Value = Share(ParamsWrapper{});
};

/// Gives "timer.hours" the text "h", and "timer.hours.full" the text "hours".
struct UnitTexts final : ILocalizationService {
    std::string GetString(std::string_view key, std::optional<std::string>) const override {
        // The key needs at least one dot, as the second word is read unchecked: two words give its
        // first letter, three or more give it whole.
        const auto words = Split(key, '.');
        return words.size() > 2 ? words[1] : words[1].substr(0, 1);
    }
};

/// The world's real services on a configuration of the test's own, without a scene or any content.
class WorldRig : public testing::Test {
protected:
    // The members are all built by the time this body runs, so `clock` exists when it is provided,
    // and it is in place before the user service initializes.
    explicit WorldRig(std::shared_ptr<const IAssets> assets = nullptr) : app(std::move(assets)) {
        app.Provide<Clock>(clock);
        user.InitializeAsync().Forget();
    }

    void Configure(std::string_view json) { params.Value = FromJson<ParamsWrapper>(json, JsonSettings::Service); }

    /// Starts a store on the draft.
    void Open() { store = worlds.InflateAsync(draft.Build()).Result(); }

    void Dispatch(const IAction& action) {
        // Changes to `draft` after this first start don't reach the running store.
        if (!store) Open();
        store->Dispatch(action);
    }

    // Needs a store that `Open` or `Dispatch` has started, and so does `Carried`.
    Shared<World> State() const { return store->State(); }
    std::string Carried() const { return TextOf(State()->Character->Collectables); }
    Shared<Properties> Props() const { return user.Latest()->Properties<Properties>(); }

    Application app;
    std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
    RecordingLogger logger;
    RecordingAnalytics analytics;
    FixedParams params;
    UnitTexts texts;
    EphemeralStorageService storage;
    ConverterJsonSerializeService serialize;
    Environment environment = Environment::Builder{.Version = "0.16.2"}.Build();
    LocalUserService user{logger, storage, serialize};
    LocalVirtualTimeService time{texts};
    // Members are built in the order they are declared, so each service stands below those it is
    // handed: `user` and `time` before `worlds`, and `worlds` before `expeditions`.
    DefaultWorldService worlds{logger, storage, params, user, time, serialize, analytics, environment};
    RuntimeExpeditionsService expeditions{worlds, user, params, analytics, time};

    /// The world that `Open`, or the first `Dispatch`, starts from.
    World::Builder draft;
    WorldStore store;
};

}  // namespace Borea
