/*
 * Runs the real game with a fake network that serves Params and a local shop that charges from a
 * price table, and gives tests short ways to buy, to change the user and to read the publisher's
 * log. Params, the prices and Script are handed over in Prepare as the application starts, so a
 * change made while the game runs waits for the next Relaunch. Start has to come before any helper
 * that reaches into the game, because it creates the game.
 */
#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "base/Json.h"
#include "base/Text.h"
#include "commerce/offers/IStoreApplyService.h"
#include "engine/platform/Files.h"
#include "framework/store/IStoreService.h"
#include "model/user/IUserService.h"
#include "sdk/purchasing/LocalPurchasing.h"
#include "sdk/purchasing/PurchasingScript.h"
#include "support/FakeWebTransport.h"
#include "support/Game.h"
#include "world/IWorldService.h"

namespace Borea {

/// The real game on a configuration of the test's own.
class CommerceFixture : public testing::Test {
protected:
    static constexpr auto ParamsUrl = "https://settings.test/params";

    /// Adds an active product. Requirements and contents are written "type=value"; real money is $2.50.
    void Sell(const std::string& id, std::string_view requirements, std::string_view contents = "",
              std::vector<std::string> tags = {}, std::string_view customFeatures = "") {
        Json features = Json::array();
        for (const std::string& value : Split(customFeatures, ' ')) {
            features.push_back({{"type", "custom_value"}, {"value", value}});
        }
        // Joins a list that Fallback has emptied, so the store offers only what the test sells.
        Params["store"]["default"].push_back({{"productId", id},
                                              {"active", true},
                                              {"tags", tags},
                                              {"requirements", Entries(requirements)},
                                              {"contents", Entries(contents)},
                                              {"features", features}});
        // Every product gets an entry in the price table, including those whose requirements ask
        // for no real money.
        _prices.Products =
            _prices.Products.With(Share(PriceEntry{.ProductId = id, .Price = 2.5, .Icon = "glyphs/gem"}));
    }

    /// Sells the product for another amount of real money.
    void PriceAt(const std::string& id, double price) {
        // The old entry is removed first, so that the product never has two prices. An id without
        // an entry simply gets one.
        _prices.Products = _prices.Products.Without(Where(&PriceEntry::ProductId, id))
                               .With(Share(PriceEntry{.ProductId = id, .Price = price, .Icon = "glyphs/gem"}));
    }

    // Returns a reference into Params, so assigning to it changes the configuration of the next
    // start. A name that isn't there yet is created.
    Json& Tuning(const char* name) { return Params["params"]["default"][name]; }

    void Start(std::vector<std::string> expectedErrors = {}) {
        _game = std::make_unique<Game>(GameOptions{.Launch = {ParamsUrl},
                                                   .ExpectedErrors = std::move(expectedErrors),
                                                   .BeforeStart = [this](Application& app) { Prepare(app); }});
    }

    /// Starts again, after killing the game if it runs.
    void Relaunch() {
        // A test that wants an orderly end calls Quit first, and the check then skips the kill.
        if (Play().IsRunning()) Play().Kill();
        Play().Start();
    }

    Game& Play() const { return *_game; }

    template <class T>
    T& The() const {
        return _game->Resolve<T>();
    }

    template <class T>
    Task<T> Finish(Task<T> task) const {
        // Keeps the game running until the task completes, whether it succeeded or failed. The
        // caller learns which from the returned task.
        Play().WaitUntil([&] { return task.IsCompleted(); });
        return task;
    }

    Shared<Product> Listed(const std::string& id) const {
        return First(Finish(The<IStoreService>().ListAsync(Share(EmptyFilter{}))).Result(),
                     Where(&Product::ProductId, id));
    }

    /// What every screen that sells does.
    Task<> Buy(const std::string& id) const {
        return BuyAsync(&The<IStoreService>(), &The<IStoreApplyService>(), Listed(id));
    }

    void Answer(const std::string& button) const {
        // Gives the payment sheet time to appear before its button is tapped.
        Play().Wait(0.5);
        Play().Tap("PaymentSheet/" + button);
    }

    void BuyAndPay(const std::string& id) const {
        // The purchase can't complete until the sheet is answered, so it is left pending here and
        // finished only after the tap.
        const Task<> purchase = Buy(id);
        Answer("Buy");
        EXPECT_EQ(Finish(purchase).Status(), TaskStatus::Succeeded);
    }

    int Held(CollectableType type) const { return Play().Held(type); }
    Shared<Properties> User() const { return The<IUserService>().Latest()->Properties<Properties>(); }
    std::vector<std::string> Purchased() const { return Map(User()->Purchases, &Purchase::ProductId); }

    void ChangeUser(const std::function<void(Properties&)>& change) const {
        // Starts from a copy of the latest properties, so the change touches only the fields it
        // names and everything else is carried over.
        Properties::Builder next{*User()};
        change(next);
        The<IUserService>().UpdateAsync(next.Build()).Forget();
    }

    /// The SDK's calls since the last look that contain the text, without their times.
    std::vector<std::string> TakeReports(std::string_view part = "") {
        const std::string log = Files::Read(Play().DataFolder() / "publisher/events.log");
        std::vector<std::string> calls;
        // The whole log is read every time, and the exchange moves the mark to its end while
        // returning the old one. Lines that don't contain the text are passed over for good: after
        // TakeReports("a"), an earlier line with "b" can't be taken any more.
        for (const std::string& line : Split(log.substr(std::exchange(_reportsRead, log.size())), '\n')) {
            // Everything up to the first space is the time and is cut off. A line without a space
            // is kept whole.
            if (!line.empty() && Contains(line, part)) calls.push_back(line.substr(line.find(' ') + 1));
        }
        return calls;
    }

    Json Params = Fallback();
    /// As each start finds it.
    PurchasingScript Script;

private:
    static Json Fallback() {
        Json params = ParseJson(Files::Read(Files::AssetFolder() / "settings/params-fallback.json"));
        // The fallback's own products are dropped, while its other settings stay.
        params["store"]["default"] = Json::array();
        return params;
    }

    static Json Entries(std::string_view text) {
        Json entries = Json::array();
        for (const std::string& entry : Split(text, ' ')) {
            const std::vector<std::string> parts = Split(entry, '=');
            // An entry without "=" gets an empty value, so "ads" becomes type ads with value "".
            // An empty text gives an empty list.
            if (!entry.empty()) entries.push_back({{"type", parts[0]}, {"value", parts.size() > 1 ? parts[1] : ""}});
        }
        return entries;
    }

    // Static, with pointers and the product passed by value, so the coroutine keeps what it needs
    // for as long as it is suspended. The contents are applied only after the purchase has
    // completed.
    static Task<> BuyAsync(IStoreService* store, IStoreApplyService* apply, Shared<Product> product) {
        co_await store->PurchaseAsync(product);
        co_await apply->ApplyAsync(product);
    }

    void Prepare(Application& app) const {
        const auto network = std::make_shared<FakeWebTransport>();
        // The configuration is turned into text at this moment, so later edits to Params don't
        // reach the running game.
        network->Serve(ParamsUrl, Params.dump());
        app.Provide<IWebTransport>(network);
        app.Provide<IPurchasing>(std::make_shared<LocalPurchasing>(_prices));
        app.Instance<PurchasingScript>() = Script;
    }

    PriceTable _prices{.CurrencyCode = "USD", .PriceFormat = "${0:F2}"};
    // How much of the log TakeReports has already gone through.
    std::size_t _reportsRead = 0;
    std::unique_ptr<Game> _game;
};

}  // namespace Borea
