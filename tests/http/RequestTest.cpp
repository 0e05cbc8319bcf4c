/*
 * Sends requests through the whole chain, from the builder calls to the mapped result, and
 * compares the results with the network's Sent list, which shows what really went out. A request
 * is built by wrapping one in another, and sending starts once As has named the result type.
 * Several tests rebuild the context or restart the app, which changes what the later requests of
 * the same test meet.
 */
#include <sys/stat.h>

#include "base/Clock.h"
#include "engine/platform/web/DownloadHandlerTexture.h"
#include "engine/platform/web/WebRequest.h"
#include "http/HttpFixture.h"
#include "http/mappers/Mappers.h"
#include "http/requests/RequestExtensions.h"
#include "support/ConsoleCapture.h"

namespace Pluvo {
namespace {

using namespace testing;
using namespace RequestExtensions;
using Base::TimeSpan;

const std::string Url = "https://example.test/data";

struct Stove {
    std::string Id;
    int Level = 0;

    // Pairs the JSON keys with the members they fill, both for reading a Stove and for writing
    // one.
    static void Fields(auto&& field) {
        field("id", &Stove::Id);
        field("level", &Stove::Level);
    }
};

using RequestTest = HttpFixture;

// Post wraps a request that already has a verb, so the inner GET stands. For the age the outer
// Cache call wins, with 90 s or 90,000 ms, yet the memory cache asked for further in stays
// enabled.
TEST_F(RequestTest, TheInnermostVerbAndTheOutermostHeaderDecide) {
    const Request request = GetText(Url)
                                .Post()
                                .Cache(Storage::Memory, TimeSpan::FromSeconds(5))
                                .Cache(Storage::Disk, TimeSpan::FromSeconds(90));
    EXPECT_EQ(ResolveVerb(request.Outermost()), "GET");
    EXPECT_EQ(FetchCacheItemMaxAge(request.Outermost()), 90'000);
    EXPECT_TRUE(IsMemoryCacheEnabled(request.Outermost()));
    // 99 days are 8,553,600,000 ms, more than a 32-bit int holds, so the age stops at INT_MAX
    // instead of wrapping.
    EXPECT_EQ(FetchCacheItemMaxAge(request.Cache(Storage::Memory, TimeSpan::FromDays(99)).Outermost()), INT_MAX);
    EXPECT_THROW(FetchHeader<int>(ResolveHeaders(request.Outermost()), "Accept"), Base::InvalidCastError);
}

// A missing verb, an empty URL, a file asked for as a number and a request type without an awaiter
// are reported through the await, before anything is sent.
TEST_F(RequestTest, AChainThatCannotBeServedFailsItsAwait) {
    EXPECT_THROW(TextOf(Request(Text(Url))), Base::InvalidOperationError);
    EXPECT_THROW(TextOf(GetText("")), Base::InvalidOperationError);
    EXPECT_THROW(Await(Request(File(Url, "copy")).Get().As<int>()), Base::NotSupportedError);
    EXPECT_STREQ(FailureOf<Base::Error>(Request(UrlRequest(Url)).Get().As<int>()).what(),
                 "[resolve awaiter]: awaiter not found");

    // From here on the context has no memory cache, and a request that wants one fails instead of
    // going to the network.
    Context::Builder(*Context::Instance()).WithMemoryCache(nullptr).Instantiate();
    EXPECT_STREQ(FailureOf<Base::Error>(GetText(Url).Cache(Storage::Memory).As<std::string>()).what(),
                 "memory cache operation requested, but cache is not initialized");
    // An operation that already has its result is served without the missing cache.
    EXPECT_EQ(Await(Request(Complete(7)).Cache(Storage::Memory).As<int>()), 7);

    Context::Builder(*Context::Instance()).Destroy();
    EXPECT_THAT(FailureOf<Base::Error>(GetText(Url).As<std::string>()).what(),
                StartsWith("request context is not set"));
    EXPECT_THAT(network->Sent, IsEmpty());
}

TEST_F(RequestTest, AnAssetArrivesOnTheNextFrame) {
    Engine::Files::Write(folder / "assets/a b/stove.json", R"({"id": "hut", "level": 2})");
    const auto stove = Request(Json("assets://a b/stove.json")).Get().As<Stove>().SendAsync();
    // The file has not been delivered right after SendAsync; one step of the app completes the
    // request.
    EXPECT_FALSE(stove.IsCompleted());
    app->Step();
    EXPECT_EQ(stove.Result()->Level, 2);

    EXPECT_EQ(Await(Length("assets://a b/stove.json")), 25);
    EXPECT_EQ(FailureOf(GetText("assets://missing.json").As<std::string>()).Code(), 404);
    EXPECT_EQ(FailureOf(GetText("assets://a b").As<std::string>()).Code(), 404);
    // Opening a pipe for reading normally blocks until someone opens it for writing, so a loader
    // that did so here would hang the test.
    ASSERT_EQ(mkfifo((folder / "assets/pipe").c_str(), 0600), 0);
    EXPECT_EQ(FailureOf(GetText("assets://pipe").As<std::string>()).Code(), 404) << "a pipe is waited for by nobody";
    // 16 << 20 is 16,777,216, and the file is one byte longer. As text it is refused, while as
    // bytes it arrives whole.
    Engine::Files::Write(folder / "assets/long.txt", std::string((16 << 20) + 1, 'x'));
    EXPECT_THAT(FailureOf(GetText("assets://long.txt").As<std::string>()).what(),
                testing::EndsWith("long.txt: larger than 16777216 bytes"));
    EXPECT_EQ(Await(Request(Bytes("assets://long.txt")).Get().As<ByteArray>()).size(), (16u << 20) + 1);
    // The prefix counts at the start of a URL; further in it is left alone.
    EXPECT_EQ(UrlExtensions::NormalizeStreamingAssetsUrl("http://host/?assets://a"), "http://host/?assets://a");
}

TEST_F(RequestTest, BodiesAndResultsGoThroughTheMappers) {
    // An empty body is neither text nor bytes.
    network->Serve(Url, "");
    EXPECT_THROW(TextOf(Request(Text(Url, "")).Post()), Base::InvalidCastError);
    // With no body to describe, the request carries no Content-Type.
    EXPECT_FALSE(network->Sent.back().Headers.contains("Content-Type"));
    EXPECT_THROW(Await(Request(Bytes(Url)).Get().As<ByteArray>()), Base::InvalidCastError);
    network->Serve(Url, "x");
    EXPECT_THAT(Await(Request(Bytes(Url)).Get().As<ByteArray>()), SizeIs(1));
    EXPECT_EQ(Await(ContentType(Url)), std::nullopt);
    EXPECT_EQ(Await(Request(Json(Url, Stove{"hut", 3})).Put().Code().As<int>()), 200);
    EXPECT_EQ(network->Sent.back().Body, R"({"id":"hut","level":3})");
    EXPECT_EQ(network->Sent.back().Headers["Accept"], "*/*");
    // The status code is handed over as an int, and asking for a wider integer is an error, not a
    // conversion.
    EXPECT_THROW(Await(GetText(Url).Code().As<std::int64_t>()), Base::InvalidCastError);
    EXPECT_TRUE(Json(Url, Base::Shared<Stove>()).Body().empty());

    network->Serve(Url, "{ broken");
    EXPECT_THROW(Await(Request(Json(Url)).Get().As<Stove>()), Base::FormatError);
    // The text mapper takes the place of the JSON one for Json requests, so the same broken body
    // now comes back as it was served.
    Context::Builder(*Context::Instance()).WithMapper<Json, Utf8TextMapper>().Instantiate();
    EXPECT_EQ(TextOf(Request(Json(Url)).Get()), "{ broken");
}

// The log lists the chain from the outermost call inward and cuts the 1000-character body to 256
// characters and three dots. The Authorization value goes out in full and is redacted in the log
// alone.
TEST_F(RequestTest, TheLogShowsTheChainButNoCredentials) {
    network->Serve(Url, "ok");
    TextOf(Request(Text(Url, std::string(1000, 'x'))).Post().Basic("abc", ""));
    EXPECT_EQ(network->Sent.back().Headers["Authorization"], "Basic YWJjOg==");
    EXPECT_THAT(logger->Lines,
                ElementsAre(R"({"verb":"POST","url":")" + Url + R"(","request":["As","Basic","Post","Text"],"body":")" +
                            std::string(256, 'x') +
                            R"(...","headers":{"Authorization":"<redacted>","Accept":"text/plain;charset=UTF-8",)"
                            R"("Content-Type":"text/plain;charset=UTF-8"}})"));
}

// A line break ends a header in HTTP, so this token would start a second one. It is refused before
// sending, with or without a cache in the chain.
TEST_F(RequestTest, AHeaderCannotSmuggleAnother) {
    const Request request = GetText(Url).Bearer("a\r\nHost: elsewhere");
    EXPECT_THROW(TextOf(request), Base::ArgumentError);
    EXPECT_THROW(TextOf(request.Cache(Storage::Disk)), Base::ArgumentError);
    EXPECT_THAT(network->Sent, IsEmpty());
}

TEST_F(RequestTest, TheMemoryCacheAnswersAtOnceUntilTheItemExpires) {
    const auto clock = std::make_shared<Base::ManualClock>();
    app->Provide<Base::Clock>(clock);
    network->Serve(Url, "12345");
    const auto length = Request(Length(Url)).Cache(Storage::Memory, TimeSpan::FromSeconds(1)).As<std::int64_t>();
    EXPECT_EQ(Await(length), 5);

    network->Serve(Url, "123");
    // The result is read without stepping the app, so the 5 comes from memory; the network would
    // now answer 3.
    EXPECT_EQ(length.SendAsync().Result(), 5);
    // An item whose age equals its lifetime of one second has already expired.
    clock->Advance(TimeSpan::FromSeconds(1));
    EXPECT_EQ(Await(length), 3);
}

// The 500 is not stored, so the next send goes to the network too. After the restart the disk
// answers, until Match goes past it and the new answer replaces the old. Of five sends, three
// reach the network.
TEST_F(RequestTest, TheDiskCacheKeepsOnlySuccessesAndSurvivesARestart) {
    const Request request = GetText(Url).Cache(Storage::Disk);
    network->Responses[Url] = {.Code = 500, .Body = "down"};
    EXPECT_THROW(TextOf(request), HttpException);
    network->Serve(Url, "first");
    EXPECT_EQ(TextOf(request), "first");

    Restart();
    network->Serve(Url, "second");
    EXPECT_EQ(TextOf(request), "first");
    EXPECT_EQ(TextOf(request.Match({If::NoneMatch, "old"})), "second");
    EXPECT_EQ(TextOf(request), "second");
    EXPECT_THAT(network->Sent, SizeIs(3));
}

TEST_F(RequestTest, CachesThatCannotOpenDoNotStopRequests) {
    // The app is shut down before its data folder is removed. A plain file then stands where the
    // caches need a folder, so neither opens and each gives a warning.
    app.reset();
    std::filesystem::remove_all(folder / "data");
    Engine::Files::Write(folder / "data/Pluvo", "a file in the way");
    const Base::ConsoleCapture console;
    Restart();
    EXPECT_THAT(console.Warnings, ElementsAre(HasSubstr("disk cache"), HasSubstr("bundle cache")));

    network->Serve(Url, "ok");
    EXPECT_EQ(TextOf(GetText(Url).Cache(Storage::Disk)), "ok");
    app.reset();
}

TEST_F(RequestTest, CancellingTakesEffectBeforeSendingOrWhenTheTransferEnds) {
    network->Serve(Url, "ok");
    const Base::CancellationSource source;
    const Request request = GetText(Url).Cancel(source.Token());
    const auto running = request.As<std::string>().SendAsync();
    // The running operation stays open and ends in Cancelled once its transfer is over. The second
    // request finds the token already cancelled and is not sent.
    source.Cancel();
    EXPECT_FALSE(running.IsCompleted());
    EXPECT_THROW(Await(running), Base::Cancelled);
    EXPECT_THROW(TextOf(request), Base::Cancelled);
    EXPECT_THAT(network->Sent, SizeIs(1));
}

TEST_F(RequestTest, HooksSeeTheRequestAndEvenAFailedResponse) {
    network->Responses[Url] = {.Code = 403};
    int seenCode = 0;
    // The first function runs before sending, so its header goes out; the second gets the request
    // afterwards, even though the 403 makes the await throw.
    const Callback hook{[](Engine::WebRequest& request) { request.SetRequestHeader("X-Trace", "1"); },
                        [&](Engine::WebRequest* request) { seenCode = request->ResponseCode(); }};
    EXPECT_THROW(TextOf(GetText(Url).Hook(hook)), HttpException);
    EXPECT_EQ(network->Sent.back().Headers["X-Trace"], "1");
    EXPECT_EQ(seenCode, 403);
}

TEST_F(RequestTest, AProgressReceiverIsNotKeptAlive) {
    network->Serve(Url, "ok");
    auto receiver = std::make_shared<ProgressReceiver>([](float) { ADD_FAILURE() << "reported to a dead receiver"; });
    const auto running = Request(Text(Url)).Get(receiver).As<std::string>().SendAsync();
    // Drops the test's own reference while the request runs. The text must still arrive, and a
    // report that reached the receiver would fail the test.
    receiver = nullptr;
    EXPECT_EQ(Await(running), "ok");
}

// A body that does not decode must not be stored, or the later sends would meet it again. The PNG
// is fetched once and then read from disk, so three awaits make two network requests.
TEST_F(RequestTest, OnlyATextureThatDecodesIsCached) {
    const auto texture = Request(Texture(Url, true)).Get().Cache(Storage::Disk).As<Engine::DownloadedTexture>();
    network->Serve(Url, "no image");
    EXPECT_THAT(FailureOf(texture).what(), HasSubstr(Url));

    const Engine::Bitmap image(3, 2, {1, 2, 3, 255});
    network->Serve(Url, image.EncodePng());
    EXPECT_TRUE(Await(texture)->IsReadable);
    EXPECT_EQ(Await(texture)->Image, image);
    EXPECT_THAT(network->Sent, SizeIs(2));
}

}  // namespace
}  // namespace Pluvo
