/*
 * Sends requests through curl and real sockets to an httplib server that runs on its own thread,
 * and checks what arrives on both sides. A test passes its handler to Serve, which binds a free
 * port, starts the listener and returns the URL; the test then steps the application until the
 * answer or failure is there. The gate holds an answer back where a test needs a transfer caught
 * midway. Stopping the server partway through a test shows whether a later answer comes from a
 * cache.
 */
#include <httplib.h>
#include <openssl/x509.h>

#include <atomic>
#include <cstdlib>
#include <memory>

#include "base/Compress.h"
#include "engine/platform/web/CurlTransport.h"
#include "engine/platform/web/WorkerPool.h"
#include "engine/scene/bundles/AssetBundle.h"
#include "engine/scene/bundles/BundleFormat.h"
#include "http/HttpFixture.h"

namespace Pluvo {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using Handler = httplib::Server::Handler;

/// Holds a server thread back until the test lets it go on.
class Gate {
public:
    // Returns at once if the gate is already open, so Open may come before or after Wait. The gate
    // does not close again.
    void Wait() const { _isOpen.wait(false); }
    void Open() {
        _isOpen = true;
        _isOpen.notify_all();
    }

private:
    std::atomic<bool> _isOpen = false;
};

/// The real transport and worker threads against a server on this machine.
class LoopbackTest : public HttpFixture {
protected:
    void ProvideNetwork() override {
        // curl heeds this variable, so a proxy set in the environment does not get the requests
        // meant for this machine.
        setenv("no_proxy", "127.0.0.1", true);
        // The timeout is read here, when the application is built, so a test that changes it has
        // to call Restart afterwards.
        app->Provide<Engine::IWebTransport>(std::make_shared<Engine::CurlTransport>(stallTimeout));
        app->Provide(std::make_shared<Engine::WorkerPool>(2));
    }

    void TearDown() override {
        // Opened first: a handler still waiting at the gate would keep the server from finishing,
        // and joining the listener would then hang.
        gate.Open();
        app.reset();
        server->stop();
    }

    /// Answers every verb and path with the handler, and gives the server's URL.
    std::string Serve(const Handler& handler, const std::string& scheme = "http") {
        server->Get(".*", handler).Post(".*", handler).Put(".*", handler).Patch(".*", handler).Delete(".*", handler);
        // The server closes a connection after one answer, so a later request needs a new one and
        // cannot succeed over an old one once the server has stopped.
        server->set_keep_alive_max_count(1);
        // Bound before the thread starts, so the port is already known when the URL is put
        // together.
        const int port = server->bind_to_any_port("127.0.0.1");
        listener = std::jthread([this] { server->listen_after_bind(); });
        // Returning sooner would let a test stop a server that is not running yet.
        StepUntil([this] { return server->is_running(); });
        return fmt::format("{}://127.0.0.1:{}/", scheme, port);
    }

    /// Announces twenty bytes, sends ten, and then waits at the gate before it sends the rest or hangs up.
    std::string ServeInHalves(bool hangsUp) {
        return Serve([this, hangsUp](const auto&, httplib::Response& response) {
            response.set_content_provider(20, "text/plain", [this, hangsUp](size_t offset, size_t, auto& sink) {
                if (offset > 0) gate.Wait();
                // The first call comes with offset 0 and writes ten bytes. The second comes with
                // offset 10, after the gate, and either writes the other ten or returns false,
                // upon which httplib drops the connection short of the announced twenty.
                return !(offset > 0 && hangsUp) && sink.write("0123456789", 10);
            });
        });
    }

    std::chrono::milliseconds stallTimeout = 30s;
    Gate gate;
    std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>();
    // Declared after the server, so it is joined before the server it runs is destroyed.
    std::jthread listener;
};

TEST_F(LoopbackTest, VerbsAndBodiesArrive) {
    const std::string url = Serve([](const httplib::Request& request, httplib::Response& response) {
        response.set_content(request.method + ' ' + request.body, "text/x-echo");
    });
    const Request withBody(Text(url, "żółć"));
    EXPECT_EQ(TextOf(GetText(url)), "GET ");
    EXPECT_EQ(TextOf(Request(Text(url)).Post()), "POST ");
    EXPECT_EQ(TextOf(withBody.Post()), "POST żółć");
    EXPECT_EQ(TextOf(withBody.Put()), "PUT żółć");
    EXPECT_EQ(TextOf(withBody.Patch()), "PATCH żółć");
    EXPECT_EQ(TextOf(withBody.Delete()), "DELETE żółć");
    EXPECT_EQ(FailureOf(withBody.Create().As<std::string>()).Code(), 400) << "this server knows no such verb";
    // A HEAD request is answered by the Get handler too. Its body would be the method and a space,
    // `HEAD `, which makes five bytes; a GET would have given four.
    EXPECT_EQ(Await(Length(url)), 5);
    EXPECT_EQ(Await(ContentType(url)), "text/x-echo");
    EXPECT_EQ(Await(Head(url)).at("content-length"), "5");
}

TEST_F(LoopbackTest, NoInternalHeaderIsSent) {
    const std::string url = Serve([](const httplib::Request& request, httplib::Response& response) {
        // Sends back each header that arrived, one to a line, so the answer shows the request as
        // the server saw it.
        for (const auto& [name, value] : request.headers) response.body += name + '=' + value + '\n';
    });
    const auto progress = std::make_shared<ProgressReceiver>([](float) {});
    // Sets progress, caching, cancelling, a condition and a hook together. Of these only the
    // condition concerns the server, so it alone may show up there, next to the token and the
    // accepted type.
    const std::string headers = TextOf(Request(Text(url))
                                           .Get(progress)
                                           .Bearer("token")
                                           .Cache(Storage::Disk)
                                           .Cache(Storage::Memory, Base::TimeSpan::FromHours(1))
                                           .Cancel({})
                                           .Match({If::NoneMatch, "tag"})
                                           .Hook({}));
    EXPECT_THAT(headers, AllOf(HasSubstr("Authorization=Bearer token\n"), HasSubstr("If-None-Match=tag\n"),
                               HasSubstr("Accept=text/plain;charset=UTF-8\n"), Not(HasSubstr("X-Pluvo"))));
}

TEST_F(LoopbackTest, AGzipBodyIsDecoded) {
    const std::string url = Serve([](const auto&, httplib::Response& response) {
        // The namespace has to be named, since the fixture's own TextOf, which takes a request,
        // hides the function meant here.
        response.set_content(std::string(Pluvo::TextOf(Base::Compress::GzipAsBytes(BytesOf("packed")))), "text/x-any");
        response.set_header("Content-Encoding", "gzip");
    });
    EXPECT_EQ(TextOf(GetText(url)), "packed");
}

TEST_F(LoopbackTest, AConditionalRequestLearnsTheTagAndThenIsNotModified) {
    const std::string url = Serve([](const httplib::Request& request, httplib::Response& response) {
        response.set_header("etag", "v2");
        if (request.get_header_value("If-None-Match") == "v2") {
            response.status = 304;
        } else {
            response.set_content("fresh", "text/plain");
        }
    });
    Condition condition{If::NoneMatch, "v1"};
    // Stores the tag of the answer in the test's condition. The first request sends `v1`, gets the
    // body and learns `v2`; the second sends `v2` and gets 304, which is thrown as an exception.
    condition.OnValueChanged = [&](const auto& tag) { condition.Value = tag.value(); };
    const Request request = GetText(url).Cache(Storage::Disk);
    EXPECT_EQ(TextOf(request.Match(condition)), "fresh");
    // The server wrote the name as `etag`, so this also shows that headers are found whatever
    // their case.
    EXPECT_EQ(FailureOf<NotModifiedException>(request.Match(condition).As<std::string>()).Headers().at("ETag"), "v2");

    server->stop();
    // The server is gone, so this is the answer stored by the first request; the 304 in between
    // has not displaced it.
    EXPECT_EQ(TextOf(request), "fresh");
}

TEST_F(LoopbackTest, AnErrorCarriesTheCodeTheHeadersAndTheStartOfTheBody) {
    const std::string url = Serve([](const auto&, httplib::Response& response) {
        response.status = 404;
        // The letter after the 255 `x` takes two bytes, the 256th and 257th, so a cut at 256 bytes
        // would split it. The excerpt keeps 256 whole characters and then adds three dots.
        response.set_content(std::string(255, 'x') + "żółć", "text/html");
    });
    const HttpException failure = FailureOf(GetText(url).As<std::string>());
    EXPECT_EQ(failure.Code(), 404);
    EXPECT_EQ(failure.Url(), url);
    EXPECT_EQ(failure.Headers().at("Content-Type"), "text/html");
    EXPECT_EQ(failure.Body(), BytesOf(std::string(255, 'x') + "ż..."));

    server->stop();
    // Waits until the listener has ended, so nothing answers on the port. A request that gets no
    // answer at all reports the code 0.
    listener.join();
    EXPECT_EQ(FailureOf(GetText(url).As<std::string>()).Code(), 0);
}

TEST_F(LoopbackTest, RedirectsAreFollowedButNeverToAFile) {
    // The file really exists, so the failure below cannot come from a missing one.
    Engine::Files::Write(folder / "secret", "secret");
    const std::string url = Serve([this](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/moved") return response.set_redirect("/here");
        if (request.path == "/trap") return response.set_redirect("file://" + (folder / "secret").string());
        response.set_content("arrived", "text/plain");
    });
    EXPECT_EQ(TextOf(GetText(url + "moved")), "arrived");
    // Asking for the length follows the redirect as well: `arrived` has seven bytes.
    EXPECT_EQ(Await(Length(url + "moved")), 7);
    EXPECT_THROW(TextOf(GetText(url + "trap")), HttpException);
}

TEST_F(LoopbackTest, ProgressIsReportedWhileTheTransferRuns) {
    std::vector<float> reports;
    const auto receiver = std::make_shared<ProgressReceiver>([&](float value) { reports.push_back(value); });
    const auto text = Request(Text(ServeInHalves(false))).Get(receiver).As<std::string>().SendAsync();
    // Ten of twenty bytes make 0.5. The server waits at the gate, so the value cannot move on
    // before the test has seen it.
    StepUntil([&] { return !reports.empty() && reports.back() == 0.5f; });
    gate.Open();
    EXPECT_THAT(Await(text), SizeIs(20));
    EXPECT_TRUE(std::ranges::is_sorted(reports));

    reports.clear();
    // Once the transfer is complete, another frame must not report anything more.
    app->Step();
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(LoopbackTest, AConnectionCutHalfwayFailsAndIsNotCached) {
    // Nothing needs to be held back here, so the server hangs up as soon as its first half is
    // sent.
    gate.Open();
    const Request request = GetText(ServeInHalves(true)).Cache(Storage::Disk);
    EXPECT_THROW(TextOf(request), HttpException);
    // Had the ten bytes been stored by the first attempt, this one would return them instead of
    // failing.
    EXPECT_THROW(TextOf(request), HttpException);
}

TEST_F(LoopbackTest, AServerThatNeverAnswersTimesOut) {
    stallTimeout = 100ms;
    // The transport made in SetUp still has the 30 seconds; only a new one takes the shorter time.
    Restart();
    const std::string url = Serve([this](const auto&, auto&) { gate.Wait(); });
    EXPECT_STREQ(FailureOf(GetText(url).As<std::string>()).what(), "Request timeout");
}

TEST_F(LoopbackTest, AnAnswerLargerThanItsKindAllowsFailsHoweverItComes) {
    constexpr std::size_t MiB = std::size_t{1} << 20;
    const std::string url = Serve([](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/bomb") {
            // Some 17 kB on the wire.
            const std::string zeros(17 * MiB, '\0');
            response.set_content(std::string(Pluvo::TextOf(Base::Compress::GzipAsBytes(BytesOf(zeros)))), "text/plain");
            response.set_header("Content-Encoding", "gzip");
        } else if (request.path == "/declared") {
            // The announced length alone is over the limit. With one byte to a call, a client that
            // waited to count them would need some 16 million calls before it noticed.
            response.set_content_provider(17 * MiB, "application/json",
                                          [](size_t, size_t, auto& sink) { return sink.write("{", 1); });
        } else if (request.path == "/endless") {
            // Chunked, so no length is announced and only counting what arrives can end it.
            response.set_chunked_content_provider("application/octet-stream", [](size_t, auto& sink) {
                static const std::string block(64 * 1024, 'x');
                return sink.write(block.data(), block.size());
            });
        } else {
            response.set_content(std::string(MiB, 'x'), "text/plain");
        }
    });
    // Asks for caching each time, so that the last check can tell whether an answer that was too
    // large got stored.
    const auto failureOf = [&](const Request& request) {
        return std::string(FailureOf(request.Cache(Storage::Disk).As<ByteArray>()).what());
    };
    // Text and JSON may hold 16 MiB, which 17 MiB exceeds; raw bytes may hold 64 MiB.
    EXPECT_EQ(failureOf(GetText(url + "bomb")), "the answer is larger than 16777216 bytes");
    EXPECT_EQ(failureOf(Request(Json(url + "declared")).Get()), "the answer is larger than 16777216 bytes");
    EXPECT_EQ(failureOf(Request(Bytes(url + "endless")).Get()), "the answer is larger than 67108864 bytes");
    EXPECT_EQ(Await(Request(Bytes(url + "fine")).Get().As<ByteArray>()).size(), MiB);

    server->stop();
    EXPECT_THROW(TextOf(GetText(url + "bomb").Cache(Storage::Disk)), HttpException) << "nothing was cached";
}

// The transfer itself stops at the limit, so neither a bomb nor an endless body is ever held whole: the message is the
// transfer's own, not that of the look at a body that has arrived, and the server sends little more than the limit.
TEST_F(LoopbackTest, TheDecodedBytesAreCountedAsTheyArriveAndTheTransferStopsAtTheLimit) {
    constexpr std::size_t MiB = std::size_t{1} << 20;
    // Atomic, since the server's threads add to it while the test reads it.
    std::atomic<std::size_t> sent = 0;
    const std::string url = Serve([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/bomb") {
            // More than the 16 MiB a text may hold, yet packed to far less, so only a count of the
            // decoded bytes can notice it.
            const std::string zeros(20 * MiB, '\0');
            response.set_content(std::string(Pluvo::TextOf(Base::Compress::GzipAsBytes(BytesOf(zeros)))), "text/plain");
            response.set_header("Content-Encoding", "gzip");
        } else {
            // Ends by itself at 64 MiB, so that a transfer without a limit fails this test rather than the machine.
            response.set_chunked_content_provider("text/plain", [&](size_t, auto& sink) {
                static const std::string block(64 * 1024, 'x');
                if (sent >= 64 * MiB) {
                    sink.done();
                    return true;
                }
                // Counted before the write, so a block that no longer gets through is included. At
                // 64 KiB each, 1024 blocks reach the 64 MiB at which the body ends.
                sent += block.size();
                return sink.write(block.data(), block.size());
            });
        }
    });
    EXPECT_STREQ(FailureOf(GetText(url + "bomb").As<std::string>()).what(), "the answer is larger than 16777216 bytes");
    EXPECT_STREQ(FailureOf(GetText(url + "endless").As<std::string>()).what(),
                 "the answer is larger than 16777216 bytes");
    // What the server has sent includes what the loopback's buffers still held when the transfer stopped, several MiB
    // on a busy machine; a transfer without a limit takes all 64.
    EXPECT_LT(sent, 40 * MiB) << "the transfer went on past the limit";
}

TEST_F(LoopbackTest, HeadersLongerThanTheirLimitFailTheRequest) {
    const std::string url = Serve([](const httplib::Request& request, httplib::Response& response) {
        // Each line well within what a line may hold; together a little over the limit, or well under it.
        const int lines = request.path == "/long" ? 27 : 4;
        // 27 lines of 10000 characters make 270000, over the limit of 262144 even without their
        // names; 4 lines make about 40000.
        for (int line = 0; line < lines; ++line)
            response.set_header(fmt::format("X-Long-{}", line), std::string(10000, 'h'));
        response.set_content("body", "text/plain");
    });
    EXPECT_STREQ(FailureOf(GetText(url + "long").As<std::string>()).what(),
                 "the answer's headers are longer than 262144 bytes");
    EXPECT_EQ(TextOf(GetText(url + "short")), "body");
}

TEST_F(LoopbackTest, ADripIsCutOffByTheRequestsTimeOrTheLeastSpeed) {
    stallTimeout = 1s;
    // The new transport takes the timeout of one second; the one from SetUp would allow thirty.
    Restart();
    // The server's thread may still be dripping when the test has returned, so what it reads is shared with it.
    const auto isOver = std::make_shared<std::atomic<bool>>(false);
    const std::string url = Serve([isOver](const auto&, httplib::Response& response) {
        response.set_chunked_content_provider("text/plain", [isOver](size_t, auto& sink) {
            // One byte each 100 ms is never silent for as long as a second, so a limit on silence
            // alone would let this go on.
            std::this_thread::sleep_for(100ms);
            return !*isOver && sink.write("x", 1);
        });
    });
    const auto start = std::chrono::steady_clock::now();
    // The request's own 300 ms run out before the transport's second does, and the check on the
    // elapsed time confirms which of them ended it.
    EXPECT_STREQ(FailureOf(GetText(url).Timeout(Base::TimeSpan::FromMilliseconds(300)).As<std::string>()).what(),
                 "Request took longer than 300 ms");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
    // This request sets no time of its own, so it is the transport's least speed that ends it.
    EXPECT_THAT(FailureOf(GetText(url).As<std::string>()).what(), HasSubstr("too slow"))
        << "ten bytes a second hold no transfer";
    *isOver = true;
}

TEST_F(LoopbackTest, QuittingDoesNotWaitForATransfer) {
    std::atomic<bool> hasArrived = false;
    const std::string url = Serve([&](const auto&, auto&) {
        hasArrived = true;
        gate.Wait();
    });
    GetText(url).Cache(Storage::Disk).As<std::string>().SendAsync().Forget();
    // Waits for the handler to be reached, so that quitting really meets a transfer under way.
    StepUntil([&] { return hasArrived.load(); });
    const auto start = std::chrono::steady_clock::now();
    // The gate is still closed, so no answer can come. Quitting that waited for the transfer would
    // last until the stall timeout of 30 seconds; half of that is the bound.
    app.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, stallTimeout / 2);
}

TEST_F(LoopbackTest, ABundleIsDownloadedOnce) {
    const std::string url = Serve([](const auto&, httplib::Response& response) {
        response.set_content(Engine::BundleFormat::Write({"mines"}), "application/octet-stream");
    });
    const auto bundle = Request(Bundle(url + "mines.android-bundle")).Get().Cache(Storage::Native);
    EXPECT_EQ(Await(bundle.As<Engine::AssetBundle>())->Name(), "mines");
    // With the server stopped, the second load can only come from what the first one kept.
    server->stop();
    EXPECT_EQ(Await(bundle.As<Engine::AssetBundle>())->Name(), "mines");
}

TEST_F(LoopbackTest, ASelfSignedCertificateIsRefused) {
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    // 9 is the length of the address in bytes; -1 and 0 add it at the end as an entry of its own.
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, BytesOf("127.0.0.1").data(), 9, -1, 0);
    // Naming the subject as its own issuer is what makes the certificate self-signed.
    X509_set_issuer_name(certificate.get(), name);
    // Valid from a minute ago until an hour from now, so its dates give no ground for refusing it.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last, since the signature covers the names, dates and key set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    // Replaces the plain server before Serve, which adds its handlers to whichever server is there
    // and starts it.
    server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());

    const std::string url = Serve([](const auto&, httplib::Response& response) { response.body = "forged"; }, "https");
    EXPECT_THAT(FailureOf(GetText(url).As<std::string>()).what(), HasSubstr("certificate"));
}

}  // namespace
}  // namespace Pluvo
