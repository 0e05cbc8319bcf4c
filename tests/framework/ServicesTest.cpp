/*
 * Exercises the framework's services one by one against in-memory storage and a captured console.
 * Persistence is checked by building another service over the same storage, which stands for the
 * next start of the application. Announcements are checked by a subscriber that records what it
 * hears, logging and analytics by small recording back ends. Much of the asynchronous work is
 * started and then checked on the next line, so it must complete without a frame being run.
 */
#include <gmock/gmock.h>

#include "base/Clock.h"
#include "engine/platform/PlatformFacts.h"
#include "framework/analytics/CompositeAnalyticsService.h"
#include "framework/context/Environment.h"
#include "framework/logger/EngineLoggerService.h"
#include "framework/logger/StructuredLoggerService.h"
#include "framework/migrate/DefaultMigrateService.h"
#include "framework/settings/LocalSettingsService.h"
#include "framework/settings/Locale.h"
#include "framework/storage/EphemeralStorageService.h"
#include "framework/user/LocalUserService.h"
#include "model/analytics/NamedAnalyticsEvent.h"
#include "model/analytics/NamedAnalyticsProperty.h"
#include "model/serialize/JsonSerializeServices.h"
#include "model/user/Properties.h"
#include "support/ConsoleCapture.h"

namespace Borea {
namespace {

using Tarnis::Environment;
using testing::ElementsAre, testing::SizeIs;

// The console capture is declared first, so it is in place before the logger exists and is taken
// down after it.
struct Services : testing::Test {
    ConsoleCapture console;
    EngineLoggerService logger;
    EphemeralStorageService storage;
    ConverterJsonSerializeService serialize;
};

struct Migration final : IMigrateAction {
    Migration(std::string name, std::string range) : Name(std::move(name)), Range(std::move(range)) {}

    std::string Id() const override { return Name; }
    VersionRange Versions() const override { return VersionRange::Parse(Range); }
    // Clears the flag as it reads it, so only the first run fails. This is no coroutine: the error
    // leaves the call itself, not a returned task, and the service has to cope with that.
    Task<> ApplyAsync() override { return std::exchange(Fails, false) ? throw Error("stuck") : Task<>(); }

    std::string Name, Range;
    bool Fails = false;
};

TEST_F(Services, AMigrationRunsOnItsVersionsUntilItHasSucceeded) {
    const auto flaky = std::make_shared<Migration>("flaky", ">= 0.11.x");
    flaky->Fails = true;
    const ServiceCollection<IMigrateAction> actions{
        {flaky, std::make_shared<Migration>("future", ">= 0.17.x"), std::make_shared<Migration>("sound", ">= 0.16.x")}};
    Environment environment = Environment::Builder{.Version = "v0.16"}.Build();
    // Each turn is a new start over the same stored results. At version 0.16 the first start fails
    // flaky and runs sound, the second runs flaky again and skips sound, and the third finds
    // nothing left to do; future waits for 0.17 and never appears.
    for (int start = 0; start < 3; ++start) {
        DefaultMigrateService service{environment, logger, storage, actions};
        service.InitializeAsync().Forget();
        EXPECT_TRUE(service.Initialized());
    }

    const auto attempts = storage.GetOneAsync<MigrateResultsWrapper>(DefaultMigrateService::StorageKey).Result();
    const auto text = [](const auto& it) {
        return Format("{0} {1} {2} {3}", it->Version, it->ActionId, it->Result, it->Notes);
    };
    EXPECT_THAT(Map(attempts->Results, text),
                ElementsAre("0.16.0 flaky Failure Error: stuck", "0.16.0 sound Success ", "0.16.0 flaky Success "));
    EXPECT_THAT(console.Errors, SizeIs(2));
}

// A text that names no language is read as none, the default; only a value of another kind makes the save unreadable.
TEST_F(Services, AStoredLanguageIsAnExactNameANumberOrEmpty) {
    const std::pair<AnyValue, std::string> cases[] = {
        {"Jp", "Jp"}, {"3", "Ge"}, {"", ""}, {"jp", ""}, {"42", ""}, {"Klingon", ""}, {true, "InvalidCastError"}};
    for (const auto& [stored, expected] : cases) {
        storage.SetAsync(LocalSettingsService::LocaleKey, stored).Forget();
        LocalSettingsService settings{storage, logger};
        const std::exception_ptr failure = settings.InitializeAsync().Failure();
        // Describe puts the type's name before a colon, so a failure is compared by its error type
        // and a success by the locale's text.
        EXPECT_EQ(failure ? Split(Describe(failure), ':')[0] : ToText(settings.Locale()), expected);
    }
}

TEST_F(Services, EverySettingIsAnnouncedAndReadBack) {
    const auto all = [](const ISettingsService& it) {
        return Format("{0} {1} {2} {3} {4} {5} {6}", it.SoundsEnabled(), it.MusicEnabled(), it.VibrationEnabled(),
                      it.NotifyEnabled(), it.Locale(), it.Ads(), it.Purchase());
    };
    LocalSettingsService settings{storage, logger};
    settings.InitializeAsync().Forget();
    // The two spaces enclose an unset locale, whose text is empty.
    EXPECT_EQ(all(settings), "True True False False  Default Default");

    std::string heard;
    Lifetime listener;
    // Each announcement overwrites the one before, so the check after the setters sees the state
    // that was told last. Every value set there differs from its default, so a setter without
    // effect would show.
    settings.UpdateListener().Subscribe(&listener, [&](ISettingsService* changed) { heard = all(*changed); });
    settings.SetSoundsEnabled(false);
    settings.SetMusicEnabled(false);
    settings.SetVibrationEnabled(true);
    settings.SetNotifyEnabled(true);
    settings.SetLocale(LocaleType::Uk);
    settings.SetAds(AdsType::Success);
    settings.SetPurchase(PurchaseType::Failure);
    EXPECT_EQ(heard, "False False True True Uk Success Failure");

    // No save is asked for: the setters alone must have stored the values that a new instance
    // reads.
    LocalSettingsService next{storage, logger};
    next.InitializeAsync().Forget();
    EXPECT_EQ(all(next), heard);
}

TEST_F(Services, ADeviceLanguageMapsToItsFileCode) {
    // The codes are the files' own, not the device's: "de" gives "ge" and "ja" gives "jp". "zh"
    // has no file here and falls back to "en".
    for (const auto& [device, code] : {std::pair{"de", "ge"}, {"ja", "jp"}, {"pl", "pl"}, {"zh", "en"}}) {
        Runtime::Current().Instance<PlatformFacts>().SystemLanguage = device;
        EXPECT_EQ(LocaleTypeExtensions::AsString(Locale::CurrentSafe()), code);
    }
}

TEST_F(Services, TheEnvironmentsTellTheirKindLevelAndVersion) {
    Runtime::Current().Instance<PlatformFacts>().Version = "1.2.0";
    EXPECT_EQ(Environment::Master().ToString(), "Type: Master, Debug: False, Version: 1.2.0 Level: Warning");
    EXPECT_EQ(Environment::Stage().ToString(), "Type: Stage, Debug: False, Version: 1.2.0 Level: Warning");
    // A builder that is given no version reports 0.0.0, while a copy of Develop keeps the 1.2.0
    // taken from the platform.
    EXPECT_EQ(Environment::Builder{}.Build().ToString(), "Type: Develop, Debug: True, Version: 0.0.0 Level: Debug");
    const Environment copy = Environment::Builder::From(Environment::Develop()).Build();
    EXPECT_EQ(copy.ToString(), "Type: Develop, Debug: True, Version: 1.2.0 Level: Debug");
}

TEST_F(Services, TheUserKeepsItsIdentityUntilItIsRemoved) {
    const auto clock = std::make_shared<ManualClock>();
    Runtime::Current().Provide<Clock>(clock);
    LocalUserService users{logger, storage, serialize};
    const auto first = users.AuthorizeAsync().Result();
    std::vector<std::int64_t> ages;
    Lifetime listener;
    users.UpdateListener().Subscribe(
        &listener, [&](const Shared<IReadOnlyUser>& user) { ages.push_back(user->UpdatedAt - user->CreatedAt); });

    clock->Advance(TimeSpan::FromSeconds(90));
    // An update that carries no properties still moves UpdatedAt, so the age goes from 0 to the 90
    // seconds the clock was advanced by, and the Id stays.
    users.UpdateAsync(Share(Properties{})).Forget();
    EXPECT_EQ(users.AuthorizeAsync().Result()->Id, first->Id);
    EXPECT_THAT(ages, ElementsAre(0, 90));

    users.RemoveAsync().Forget();
    EXPECT_NE(users.AuthorizeAsync().Result()->Id, first->Id);
}

struct RecordingSink final : ILogSink, ISinkProvider {
    void Emit(const LogEvent& event) override { Lines.push_back(Format("{0} {1}", event.Version, event.Message)); }
    const LogSinks& Sinks() const override { return Self; }

    std::vector<std::string> Lines;
    // Shares the sink without owning it: the pointer has no control block and never deletes the
    // object. A sink must therefore outlive the logger it is given to, which declaring it first
    // ensures.
    LogSinks Self{std::shared_ptr<ILogSink>(std::shared_ptr<void>(), this)};
};

TEST_F(Services, TheLoggerDropsWhatIsBelowItsLevel) {
    Environment environment = Environment::Builder{.LogLevel = LogLevelType::Warning, .Version = "1.2"}.Build();
    RecordingSink sink;
    StructuredLoggerService structured{environment, sink};
    structured.Info("quiet");
    // The braces must come out as written: "{0}" in a message without arguments is no placeholder.
    structured.Warning(R"({"a":{0}})");
    structured.Error(std::make_exception_ptr(IoError("gone")));
    EXPECT_THAT(sink.Lines, ElementsAre(R"(1.2 {"a":{0}})", "1.2 [IoError]: gone"));
}

// A flow that ended because the player closed its screen is cancelled: no error, and nothing for the crash reporter.
TEST_F(Services, ACancelledFlowIsNoError) {
    // The level is Debug so that the cancellation is still recorded; at Warning it would be
    // dropped, and the test could not tell a lower level from silence.
    Environment environment = Environment::Builder{.LogLevel = LogLevelType::Debug, .Version = "1.2"}.Build();
    struct LevelSink final : ILogSink, ISinkProvider {
        void Emit(const LogEvent& event) override { Levels.push_back(event.Level); }
        const LogSinks& Sinks() const override { return Self; }
        std::vector<LogLevelType> Levels;
        LogSinks Self{std::shared_ptr<ILogSink>(std::shared_ptr<void>(), this)};
    } sink;
    StructuredLoggerService structured{environment, sink};
    structured.Error(std::make_exception_ptr(Cancelled()));
    structured.Error(std::make_exception_ptr(IoError("gone")));
    EXPECT_THAT(sink.Levels, ElementsAre(LogLevelType::Debug, LogLevelType::Error));

    logger.Error(std::make_exception_ptr(Cancelled()));
    EXPECT_THAT(console.Errors, testing::IsEmpty());
}

struct BackEnd final : IAnalyticsService {
    void Event(const IAnalyticsEvent& event) override {
        // A refused event throws before its name is recorded, so Names holds the accepted ones
        // only.
        event.Name() == Refuses ? throw Error("refused") : Names.push_back(event.Name());
    }
    void Property(const IAnalyticsProperty&) override {}

    std::string Refuses;
    std::vector<std::string> Names;
};

TEST_F(Services, AThrowingAnalyticsBackEndIsOnlyWarnedOf) {
    const auto first = std::make_shared<BackEnd>(), second = std::make_shared<BackEnd>();
    first->Refuses = "bad";
    // The order matters: first throws on "bad" and ends the forwarding of that event, so second
    // never sees it. The next event starts afresh and reaches second, and the error costs one
    // warning.
    CompositeAnalyticsService analytics{{{first, second}}, logger, serialize};
    analytics.Event(NamedAnalyticsEvent{"bad"});
    analytics.Event(NamedAnalyticsEvent{"good"});
    EXPECT_THAT(second->Names, ElementsAre("good"));
    EXPECT_THAT(console.Warnings, ElementsAre("[Analytics]: Exception while sending event refused"));
}

TEST_F(Services, AnalyticsWithoutBackEndsWarnsOfEachMessage) {
    // An event and a property are each reported with a text of their own, and neither call throws.
    CompositeAnalyticsService analytics{{}, logger, serialize};
    analytics.Event(NamedAnalyticsEvent{"lost"});
    analytics.Property(NamedAnalyticsProperty{"key", 1});
    EXPECT_THAT(console.Warnings, ElementsAre("[Analytics]: no services to forward event, ignoring...",
                                              "[Analytics]: no services to forward property, ignoring..."));
}

}  // namespace
}  // namespace Borea
