#include <gmock/gmock.h>

#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "framework/injection/ComponentRootBehaviour.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "framework/injection/UnsafeContextContainer.h"

namespace Tarnis {
namespace {

// A type of its own, so that the application's instance of it is this list and nothing else.
struct Starts : std::vector<char> {};

/// Takes a frame to start; a service named '?' never reports that it has, and one named '!' fails.
template <char Name, int ItsLevel>
struct Starter : IBootstrapService {
    Task<> InitializeAsync() override {
        // The name is written before the wait, so a failed start shows in the list, and a repeated
        // one shows twice.
        App().Instance<Starts>().push_back(Name);
        co_await NextFrame();
        if (Name == '!') throw Error("broken");
        Done = Name != '?';
    }
    bool Initialized() const override { return Done; }
    int Level() const override { return ItsLevel; }

    bool Done = false;
};

struct Root : ComponentRootBehaviour {
    void Initialize() override {}
};

// The application stands first because it must exist before the container is fetched and before
// any object is created.
struct Injection : testing::Test {
    template <class... Services>
    std::string Bootstrap() {
        // Registration follows the order of the template arguments, which decides between services
        // of the same level.
        container.RegisterCollection<IBootstrapService, Services...>(Lifestyle::Singleton);
        const Task<> bootstrap = SceneObject::Create("Root")->AddComponent<Root>()->BootstrapAsync();
        while (!bootstrap.IsCompleted()) app.Step();
        const Starts& starts = app.Instance<Starts>();
        return std::string(starts.begin(), starts.end()) + (bootstrap.Failure() ? " failed" : "");
    }

    Application app;
    Container& container = UnsafeContextContainer::Instance().Container();
};

TEST_F(Injection, BootstrapGoesByLevelThenRegistrationAndRetriesTheUnfinished) {
    // By level the order is a, then b and c, then '?', then d. The '?' service is started a second
    // time because it still says that it is not ready, and d starts all the same.
    EXPECT_EQ((Bootstrap<Starter<'d', 101>, Starter<'b', 0>, Starter<'?', 100>, Starter<'c', 0>, Starter<'a', -98>>()),
              "abc??d");
}

TEST_F(Injection, BootstrapStopsAtTheFirstFailure) {
    // The service at level 1 never starts, as the one at level 0 fails first.
    EXPECT_EQ((Bootstrap<Starter<'b', 1>, Starter<'!', 0>, Starter<'a', -1>>()), "a! failed");
}

TEST_F(Injection, AMissingServiceLeavesTheOthersFilledAndTheComponentWakes) {
    struct Present {};
    struct Missing;
    struct Needy : InjectContextBehaviour {
        void Describe(Fields& field) override {
            // The absent service is asked for first, so the second field shows that the failure
            // did not stop the filling.
            field.Inject("_missing", TheMissing);
            field.Inject("_present", ThePresent);
        }
        void OnInjectComplete() override { Completed = true; }

        Service<Missing> TheMissing;
        Service<Present> ThePresent;
        bool Completed = false;
    };
    container.RegisterSingleton<Present>();
    const auto needy = SceneObject::Create("Needy")->AddComponent<Needy>();
    EXPECT_TRUE(needy->Completed && needy->ThePresent && !needy->TheMissing);
    // The component has woken, yet it does not report its fields as injected.
    EXPECT_EQ(needy->Injected(), InjectedType::None);
    EXPECT_THROW(needy->Logger(), AbsentError);

    // With this switch on, the same missing service raises an error where before it was passed
    // over.
    needy->SetSafe(true);
    EXPECT_THROW(needy->Inject(InjectType::Fields), ActivationError);
}

}  // namespace
}  // namespace Tarnis
