/*
 * Gives each HTTP test a running application that moves only when the test steps it. Restart
 * builds it, sets its folders and network, then initializes the default context; Await and its kin
 * run frames until a task is complete and hand back its result. The folder, network and logger
 * belong to the fixture, so they are kept across a restart, while the application is replaced.
 */
#pragma once

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "engine/platform/PlatformFacts.h"
#include "engine/scene/Application.h"
#include "http/Context.h"
#include "http/Request.h"
#include "support/FakeWebTransport.h"
#include "support/TemporaryFolder.h"

namespace Pluvo {

struct RecordingLogger final : ILogger {
    void Log(std::string_view message) override { Lines.emplace_back(message); }

    std::vector<std::string> Lines;
};

/// An application with the default context, temporary folders and a fake network.
class HttpFixture : public testing::Test {
protected:
    void SetUp() override { Restart(); }

    /// Starts a new application over the same folders.
    void Restart() {
        // Emplacing destroys an application already there before the new one is built, so two
        // never share the folders.
        app.emplace();
        auto& facts = app->Instance<Engine::PlatformFacts>();
        facts.DataFolder = folder / "data";
        facts.AssetFolder = folder / "assets";
        ProvideNetwork();
        Finish(Context::InitializeDefault(1, [this](Context::Builder& builder) { builder.WithLogger(logger); }));
        ASSERT_TRUE(Context::Instance());
    }

    // Called from SetUp and not from a constructor, so an override in a derived fixture is
    // reached.
    virtual void ProvideNetwork() { app->Provide<Engine::IWebTransport>(network); }

    /// Runs frames until the condition holds. The limit is in real time, since other threads may be at work.
    void StepUntil(const std::function<bool()>& condition) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > limit) throw std::logic_error("waited in vain");
            app->Step();
            std::this_thread::yield();
        }
    }

    void Finish(const Base::Task<>& task) {
        StepUntil([&] { return task.IsCompleted(); });
    }

    template <class T>
    T Await(const Base::Task<T>& task) {
        Finish(task);
        return task.Result();
    }

    template <class T>
    ResultOf<T> Await(const As<T>& executor) {
        return Await(executor.SendAsync());
    }

    std::string TextOf(const Request& request) { return Await(request.As<std::string>()); }

    template <class Failure = HttpException, class T>
    Failure FailureOf(const As<T>& executor) {
        try {
            // A failure of another type than the one asked for is not caught here and ends the
            // test.
            Await(executor);
        } catch (const Failure& failure) {
            return failure;
        }
        throw std::logic_error("the request did not fail");
    }

    static Request GetText(const std::string& url) { return Request(Text(url)).Get(); }

    Base::TemporaryFolder folder;
    std::shared_ptr<Engine::FakeWebTransport> network = std::make_shared<Engine::FakeWebTransport>();
    std::shared_ptr<RecordingLogger> logger = std::make_shared<RecordingLogger>();
    // Declared last, so it is destroyed first, while the folder, network and logger still exist.
    std::optional<Engine::Application> app;
};

}  // namespace Pluvo
