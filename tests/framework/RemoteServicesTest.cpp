/*
 * Checks the services that bring texts, configuration and the publisher's settings into the game,
 * including what each does when its source is missing, broken or out of range. Files are written
 * to a temporary folder that serves as the asset folder, and a fake transport answers the web
 * requests, so no test touches a network. Services start asynchronously, and Finish steps the
 * application until they are done and hands back the failure, if there was one. A null result
 * therefore means success throughout.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "engine/platform/DiskFileSystem.h"
#include "engine/platform/Files.h"
#include "engine/scene/Application.h"
#include "engine/scene/Session.h"
#include "framework/context/Environment.h"
#include "framework/launch/LaunchServices.h"
#include "framework/localization/LnExtensions.h"
#include "framework/localization/LocalizationJsonService.h"
#include "framework/logger/NopLoggerService.h"
#include "framework/params/ParamsUrlProvider.h"
#include "framework/params/UrlParamsService.h"
#include "framework/pluvo/DefaultPluvoService.h"
#include "framework/settings/EphemeralSettingsService.h"
#include "framework/storage/EphemeralStorageService.h"
#include "framework/velora/DefaultVeloraService.h"
#include "model/params/ParamsLimits.h"
#include "model/params/ParamsWrapper.h"
#include "sdk/publisher/LocalPublisherSdk.h"
#include "sdk/publisher/PublisherSettings.h"
#include "support/FakeWebTransport.h"
#include "support/TemporaryFolder.h"
#include "world/loading/LazyBehaviourLoadingService.h"

namespace Borea {
namespace {

using Tarnis::Environment;
using testing::Each, testing::Ne;

// The folder is declared first because the constructor hands its path to the session, and the
// logger stands above the service that takes it.
struct RemoteServices : testing::Test {
    RemoteServices() {
        Session::Begin({.DataFolder = folder / "data", .AssetFolder = folder.Path()},
                       std::make_shared<DiskFileSystem>());
        // The transport is put in place before any test builds a service that sends a request.
        app.Provide<IWebTransport>(network);
        Finish(pluvo.InitializeAsync());
    }

    std::exception_ptr Finish(const Task<>& task) {
        // Stops after 60 frames, so a task that never ends fails the test and does not hang it.
        for (int frame = 0; frame < 60 && !task.IsCompleted(); ++frame) app.Step();
        EXPECT_TRUE(task.IsCompleted());
        return task.Failure();
    }

    TemporaryFolder folder;
    NopLoggerService logger;
    DefaultPluvoService pluvo{logger};
    std::shared_ptr<FakeWebTransport> network = std::make_shared<FakeWebTransport>();
    Application app;
};

TEST_F(RemoteServices, EnglishFillsTheGapsOfATranslationAndStandsInForAMissingOne) {
    Files::Write(folder / "strings/strings-default.json", R"({"yes":"Yes","no":"No"})");
    Files::Write(folder / "strings/strings-ru.json", R"({"yes":"Да"})");
    // Valid JSON of the wrong shape, a list where an object of texts belongs. Unlike a missing
    // file, this makes loading fail.
    Files::Write(folder / "strings/strings-fr.json", "[]");
    const auto textsIn = [&](LocaleType locale) {
        EphemeralSettingsService settings;
        settings.SetLocale(locale);
        LocalizationJsonService strings{settings, logger};
        // Before loading, a lookup gives back the key and ignores even the fallback it was handed.
        EXPECT_EQ(strings.GetString("yes", "fallback"), "yes");
        if (Finish(strings.InitializeAsync())) return std::string("failed");
        return Format("{0} {1} {2} {3}", strings.GetString("yes"), strings.GetString("no"), strings.GetString("maybe"),
                      strings.GetString("maybe", "Perhaps"));
    };
    EXPECT_EQ(textsIn(LocaleType::Ru), "Да No maybe Perhaps");
    EXPECT_EQ(textsIn(LocaleType::Pl), "Yes No maybe Perhaps");
    EXPECT_EQ(textsIn(LocaleType::Fr), "failed");
}

TEST_F(RemoteServices, CountsAndNamesTakeTheFormsThatTheirLanguageGivesThem) {
    // Copies the game's own texts into the temporary folder, so the forms below are checked on the
    // real translations.
    for (const std::string code : {"default", "pl", "uk", "jp"}) {
        const std::string file = "strings/strings-" + code + ".json";
        Files::Write(folder / file, Files::Read(Files::AssetFolder() / file));
    }
    // Missing is the smith's name in the form that the sentence about a missing worker calls for,
    // and ToolNeeded is the shovel's in the form for a need.
    struct Case {
        LocaleType Locale;
        std::vector<std::pair<int, std::string>> Days;
        std::string Missing;
        std::string ToolNeeded;
    };
    // Ukrainian goes by the last digits: 21 takes the form of 1 and 24 that of 3, but 11 takes
    // that of 5. Polish shows the same word for 2, 5, 12 and 22. The number and the word are
    // joined by a no-break space, so an ordinary space in a translation fails the comparison.
    const Case cases[] = {
        {LocaleType::En, {{1, "1\u00A0day"}, {3, "3\u00A0days"}, {0, "0\u00A0days"}}, "Smith", "Shovel"},
        {LocaleType::Pl,
         {{1, "1\u00A0dzień"}, {2, "2\u00A0dni"}, {5, "5\u00A0dni"}, {12, "12\u00A0dni"}, {22, "22\u00A0dni"}},
         "kowala",
         "łopaty"},
        {LocaleType::Uk,
         {{1, "1\u00A0день"},
          {3, "3\u00A0дні"},
          {5, "5\u00A0днів"},
          {11, "11\u00A0днів"},
          {21, "21\u00A0день"},
          {24, "24\u00A0дні"}},
         "коваля",
         "Лопата"},
        {LocaleType::Jp, {{1, "1日"}, {3, "3日"}}, "鍛冶師", "シャベル"},
    };
    for (const Case& language : cases) {
        EphemeralSettingsService settings;
        settings.SetLocale(language.Locale);
        LocalizationJsonService strings{settings, logger};
        ASSERT_FALSE(Finish(strings.InitializeAsync()));
        for (const auto& [count, text] : language.Days) {
            EXPECT_EQ(strings.GetPlural("days", count), text) << strings.Language() << " " << count;
        }
        EXPECT_EQ(strings.GetNameFor("hint.no-worker", "npc.smith"), language.Missing) << strings.Language();
        // This sentence has no form of its own for the name, so the plain name is used.
        EXPECT_EQ(strings.GetNameFor("hint.level", "npc.smith"), strings.GetString("npc.smith"));
        EXPECT_EQ(LnExtensions::ToolTitleIn(strings, "ui.need", ToolType::Shovel), language.ToolNeeded);
    }
}

TEST_F(RemoteServices, ACountedTextThatLacksAFormFallsBackToItsOtherFormAndThenToItsKey) {
    Files::Write(folder / "strings/strings-default.json",
                 R"({"pears": "pears", "apples.one": "{0} apple", "apples.other": "{0} apples"})");
    // Polish has a separate form for counts such as 5, which this file leaves out, so 5 takes the
    // "other" text. No counted form of pears exists in either file, so that lookup ends at the
    // key.
    Files::Write(folder / "strings/strings-pl.json", R"({"apples.one": "{0} jabłko", "apples.other": "{0} jabłka"})");
    EphemeralSettingsService settings;
    settings.SetLocale(LocaleType::Pl);
    LocalizationJsonService strings{settings, logger};
    ASSERT_FALSE(Finish(strings.InitializeAsync()));
    EXPECT_EQ(strings.GetPlural("apples", 1), "1 jabłko");
    EXPECT_EQ(strings.GetPlural("apples", 5), "5 jabłka");
    EXPECT_EQ(strings.GetPlural("pears", 5), "pears");
}

TEST(LnExtensions, AValueThatEndsWithAFullStopTakesThePlaceOfTheSentences) {
    // A value that brings its own full stop replaces the one in the sentence, so "5 хв." does not
    // end in two. A value without one keeps the sentence's stop.
    const std::pair<std::string_view, std::string> cases[] = {
        {"5 хв.", "Біг на 5 хв."}, {"5 min", "Біг на 5 min."}, {"", "Біг на ."}};
    for (const auto& [value, sentence] : cases) {
        EXPECT_EQ(LnExtensions::FillSentence("Біг на {0}.", value), sentence);
    }
    // An ellipsis and an exclamation mark are not a single full stop and stay whole, so "Wait."
    // before "..." gives four dots.
    EXPECT_EQ(LnExtensions::FillSentence("{0}... {0}!", "Wait."), "Wait.... Wait.!");
}

// Supplies one server address, under which the tests also register the answers of the fake
// network.
struct ServerOnly final : IParamsUrlProvider {
    std::string RemoteUrl() const override { return "https://server/params"; }
    std::string LocalUrl() const override { return ""; }
    std::string Group() const override { return ""; }
};

TEST_F(RemoteServices, TheCachedConfigurationStandsInForAServerThatHasGone) {
    ServerOnly urls;
    // Each load below builds a new service, so what survives from one to the next is what the
    // cache wrote to this storage.
    EphemeralStorageService storage;
    DefaultParamsCacheProvider<ParamsWrapper> cache{storage};
    const auto loads = [&] {
        UrlParamsService<ParamsWrapper> params{logger, urls, cache};
        // Reading the configuration before it has loaded is an error and not a null.
        EXPECT_THROW(params.Current<ParamsWrapper>(), InvalidOperationError);
        // True takes both a load without failure and a configuration that holds its ads section.
        return !Finish(params.InitializeAsync()) && params.Current<ParamsWrapper>()->Ads;
    };
    EXPECT_FALSE(loads());
    network->Serve(urls.RemoteUrl(), R"({"ads":{}})");
    EXPECT_FALSE(loads()) << "a configuration that lacks sections is neither used nor kept";
    // From here on the cache has a whole configuration, and the two loads after this one succeed
    // from it: first against an answer that is not JSON, then with no answer at all.
    network->Serve(urls.RemoteUrl(),
                   Engine::Files::Read(Engine::Files::AssetFolder() / "settings/params-fallback.json"));
    EXPECT_TRUE(loads());
    network->Serve(urls.RemoteUrl(), "<html>Busy</html>");
    EXPECT_TRUE(loads()) << "an answer that does not read is passed over like an error";
    network->Responses.clear();
    EXPECT_TRUE(loads());
    EXPECT_THAT(network->Sent.back().Headers, Each(testing::Key(Ne("X-Accept-Group"))));
}

// An amount below zero anywhere in a configuration, as a number or inside a text, makes it one that does not read, as
// a value of the wrong kind does: a pack of "-1000000" gems would take them away.
TEST_F(RemoteServices, AConfigurationWithAnAmountBelowZeroIsNotUsed) {
    ServerOnly urls;
    // With no cache, an earlier good answer cannot step in and hide a refusal.
    NopParamsCacheProvider<ParamsWrapper> cache;
    const Json whole = ParseJson(Files::Read(Files::AssetFolder() / "settings/params-fallback.json"));
    const auto refusal = [&](const std::function<void(Json&)>& change) {
        // Every case changes a fresh copy, so a fault put in by one does not reach the next.
        Json served = whole;
        change(served);
        network->Serve(urls.RemoteUrl(), served.dump());
        UrlParamsService<ParamsWrapper, ParamsLimits> params{logger, urls, cache};
        const std::exception_ptr failure = Finish(params.InitializeAsync());
        return failure ? MessageOf(failure) : std::string();
    };
    // The unchanged document has to load first. Only then does a refusal below come from the one
    // value that was changed.
    EXPECT_EQ(refusal([](Json&) {}), "");
    // The amounts come as numbers, as text, and inside lists such as "wood:-10" and "Soft:-8:12".
    // The expected path names the field with its place in the list, so whoever edits the
    // configuration can find it.
    const std::pair<std::function<void(Json&)>, std::string> cases[] = {
        {[](Json& c) { c["store"]["default"][0]["contents"][0]["value"] = "-1000000"; },
         "store.default[0].contents[0].value"},
        {[](Json& c) { c["store"]["default"][1]["requirements"][0] = {{"type", "hard_value"}, {"value", "-30"}}; },
         "store.default[1].requirements[0].value"},
        {[](Json& c) { c["params"]["default"]["BootstrapHardValue"] = -10; }, "params.default.BootstrapHardValue"},
        {[](Json& c) { c["params"]["default"]["HungerPerSecond"] = -0.5; }, "params.default.HungerPerSecond"},
        {[](Json& c) { c["sinks"]["values"][0]["requiredValues"] = "wood:-10"; }, "sinks.values[0].requiredValues"},
        {[](Json& c) { c["counter"]["orders"][0]["rewards"] = "Soft:-8:12"; }, "counter.orders[0].rewards"},
        {[](Json& c) { c["tools"]["pickaxe"][0]["baseDamage"] = -1; }, "tools.pickaxe[0].baseDamage"},
    };
    for (const auto& [change, where] : cases) {
        EXPECT_THAT(refusal(change), testing::HasSubstr("amounts below zero at " + where));
    }
}

TEST_F(RemoteServices, TheSdkStartsOnceAndThenDecidesTheAddressUnlessItSaysDefault) {
    const PublisherSettings settings{.AndroidKey = "key", .MasterHost = "host"};
    Environment environment = Environment::Master();
    ManualLaunchService launch{LaunchType::Default, "testers"};
    // An address from the SDK is used as it stands. The word "default" gives the choice back to
    // the game, which builds the address from the host in the settings.
    for (const auto& [overwritten, url] :
         {std::pair{"http://other", "http://other"}, {"default", "https://host/config/borea/settings"}}) {
        LazyBehaviourLoadingService loading;
        LocalPublisherSdk sdk{"", overwritten};
        DefaultVeloraService velora{logger, loading, environment, sdk, settings};
        // The first start is left unfinished while the second is awaited. Both must be over when
        // the second is, which holds if they share one start.
        const Task<> first = velora.InitializeAsync();
        // Asked in the middle of starting, the service has to answer no and not fail.
        EXPECT_FALSE(velora.RewardedAvailable("place"));
        EXPECT_FALSE(Finish(velora.InitializeAsync()));
        EXPECT_TRUE(first.IsCompleted());
        EXPECT_GT(loading.CurrentProgress(), 0.5f);

        const ParamsUrlProvider urls{environment, velora, launch, settings};
        EXPECT_EQ(urls.RemoteUrl(), url);
        EXPECT_EQ(urls.Group(), "testers");
    }
}

}  // namespace
}  // namespace Borea
