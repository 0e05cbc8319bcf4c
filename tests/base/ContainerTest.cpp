/*
 * Registers small classes in a container and checks which instances are shared, in which order
 * they end and how a failed resolution is reported. The destructors write into a common trace,
 * which makes the order of destruction visible.
 */
#include "base/Container.h"

#include <gmock/gmock.h>

namespace Base {
namespace {

using Trace = std::vector<std::string>;

struct IStarter {
    virtual ~IStarter() = default;
};

struct ILog {
    virtual ~ILog() = default;
};

// Serves two interfaces, so the test can see whether both registrations lead to the same object.
struct Log : ILog, IStarter {
    explicit Log(Trace& trace) : Ended(trace) {}
    ~Log() override { Ended.push_back("log"); }
    Trace& Ended;
};

struct Step : IStarter {};

// Takes a reference, a collection and a factory's product in its constructor, so resolving it
// exercises three ways to supply a dependency.
struct Boot {
    Boot(const ILog& log, ServiceCollection<IStarter> starters, Trace& trace)
        : Logger(log), Starters(std::move(starters)), Ended(trace) {}
    ~Boot() { Ended.push_back("boot"); }
    const ILog& Logger;
    ServiceCollection<IStarter> Starters;
    Trace& Ended;
};

// Hen and Egg need each other, a circle that no order of construction can satisfy.
struct Egg;
struct Hen {
    explicit Hen(Egg&) {}
};
struct Egg {
    explicit Egg(Hen&) {}
};

TEST(Container, SharesOneInstanceOfAClassAndEndsDependentsFirst) {
    // Shared with the test, so the trace outlives the container and can be read after the
    // destructors have written to it.
    const auto trace = std::make_shared<Trace>();
    {
        Container container;
        container.RegisterSingleton<Boot>();
        container.RegisterSingleton<ILog, Log>();
        container.RegisterCollection<IStarter, Log>(Lifestyle::Singleton);
        container.RegisterCollection<IStarter, Step>();
        container.RegisterFactory<Trace>([&] { return trace; });
        container.Verify();

        const Boot& boot = container.Resolve<Boot>();
        // Casts sideways from IStarter to ILog; the addresses match only if the singleton behind
        // both interfaces is one object.
        EXPECT_EQ(&boot.Logger, dynamic_cast<ILog*>(boot.Starters.at(0).get()));
        // Step has no lifestyle given, and a new one is made for each request. Boot still holds
        // the first, so the two cannot share an address.
        EXPECT_NE(boot.Starters.at(1), container.ResolveAll<IStarter>().at(1));
    }
    EXPECT_THAT(*trace, testing::ElementsAre("boot", "log"));
}

TEST(Container, AFailedResolutionSaysWhyAndStillLocks) {
    Container container;
    container.RegisterSingleton<Hen>();
    container.RegisterSingleton<Egg>();
    EXPECT_FALSE(container.IsLocked());
    // ILog was never registered. Even this failed attempt locks the container, so the registration
    // that follows is refused.
    EXPECT_THROW(container.Resolve<ILog>(), ActivationError);
    EXPECT_THROW(container.RegisterSingleton<Step>(), InvalidOperationError);
    EXPECT_THAT([&] { container.Verify(); },
                testing::ThrowsMessage<ActivationError>(testing::HasSubstr("Hen depends on itself")));
}

}  // namespace
}  // namespace Base
