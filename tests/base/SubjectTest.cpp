/*
 * Checks how streams deliver values while subscribers join, leave, throw or push again in the
 * middle of a delivery, what replaying subjects remember, and what counts as a change. Listener
 * stores what it hears and is itself the lifetime of its subscription, so destroying one ends it.
 */
#include "base/Subject.h"

#include <gmock/gmock.h>

#include "support/ConsoleCapture.h"

namespace Base {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

template <class T = int>
struct Listener : Lifetime {
    // Heard is ready before this body runs, so a value replayed inside Subscribe can be stored at
    // once.
    explicit Listener(const Observable<T>& stream) { Handle = stream.Subscribe(this, &Listener::Hear); }
    void Hear(const T& value) { Heard.push_back(value); }

    std::vector<T> Heard;
    Subscription Handle;
};

TEST(Subject, SubscribersComeGoAndFailDuringAPush) {
    const ConsoleCapture console;
    auto subject = std::make_unique<Subject<int>>();
    Lifetime owner;
    std::unique_ptr<Listener<>> leaving, joining;
    // Runs on the first push only. It destroys leaving before its turn, adds joining, which must
    // not hear the push under way, and then throws; staying still gets its 1.
    subject->Take(1).Subscribe(&owner, [&] {
        leaving.reset();
        joining = std::make_unique<Listener<>>(*subject);
        throw Error("broken");
    });
    // Destroys the subject in the middle of the second push, and the listeners further down the
    // line must still hear 2.
    subject->Skip(1).Subscribe(&owner, [&] { subject.reset(); });
    leaving = std::make_unique<Listener<>>(*subject);
    const Listener staying(*subject);

    subject->OnNext(1);
    subject->OnNext(2);
    EXPECT_THAT(staying.Heard, ElementsAre(1, 2));
    EXPECT_THAT(joining->Heard, ElementsAre(2));
    EXPECT_THAT(console.Errors, ElementsAre("Error: broken"));
}

TEST(Subject, AnOlderValueNeverFollowsANewerOne) {
    Lifetime owner;
    BehaviorSubject<int> store(0);
    BufferSubjectUnsafe<int> proxy;
    ReactiveProperty<int> property(0);
    store.Subscribe(&owner, [&](int value) { proxy.OnNext(value); });
    proxy.Subscribe(&owner, [&](int value) { property.SetValue(value); });
    property.Where([](int value) { return value == 1; }).Subscribe(&owner, [&](const int& value) {
        // Pushes 2 while 1 is still on its way through store, proxy and property. The reference
        // must go on showing 1 until this callback returns.
        store.OnNext(2);
        EXPECT_EQ(value, 1);
    });
    // These subscribe after the chain, so the nested 2 reaches them first. When the outer push of
    // 1 resumes, it hands them the current 2 again; the property drops that repeat.
    const Listener ofStore(store), ofProxy(proxy), ofProperty(property);

    store.OnNext(1);
    EXPECT_THAT(ofStore.Heard, ElementsAre(0, 2, 2));
    EXPECT_THAT(ofProxy.Heard, ElementsAre(0, 2, 2));
    EXPECT_THAT(ofProperty.Heard, ElementsAre(0, 2));
}

TEST(Subject, ChangeMeansValueEqualityWhereARecordHasItAndIdentityElsewhere) {
    struct ByValue {
        bool Equals(const ByValue& other) const { return Level == other.Level; }
        int Level;
    };
    struct ByInstance {
        int Level;
    };
    ReactiveProperty<Shared<ByValue>> byValue;
    Subject<Shared<ByInstance>> byInstance;
    const Listener values(byValue);
    const Listener instances(byInstance.DistinctUntilChanged());
    // Each pass makes new instances. The second ByValue equals the first and is no change, whereas
    // ByInstance counts once per pass, its repeated push being dropped.
    for (int i = 0; i < 2; ++i) {
        const auto instance = Share(ByInstance{1});
        byValue.SetValue(Share(ByValue{1}));
        byInstance.OnNext(instance);
        byInstance.OnNext(instance);
    }
    EXPECT_EQ(values.Heard.size(), 2u);  // absent, then level 1
    EXPECT_EQ(instances.Heard.size(), 2u);
}

TEST(Subject, ReplaysWhatItRemembersEvenOnceStopped) {
    ReplaySubject<int> all;
    BufferSubjectUnsafe<Shared<int>> last;
    for (const int value : {1, 2, 3}) all.OnNext(value);
    // The 0 put in front counts towards the three, so 3 is never reached.
    EXPECT_THAT(Listener(all.StartWith(0).Take(3).Select([](int value) { return -value; })).Heard,
                ElementsAre(0, -1, -2));

    // A null is not remembered, so a later subscriber hears nothing.
    last.OnNext(nullptr);
    EXPECT_THAT(Listener(last).Heard, IsEmpty());
    last.OnNext(Share(5));
    last.OnCompleted();
    last.OnNext(Share(6));
    // After completion the 6 is ignored and 5 is still replayed, but a new subscription is over at
    // once. Skipping that one value leaves nothing to wait for, hence the cancelled task.
    EXPECT_EQ(*last.FirstAsync().Result(), 5);
    EXPECT_FALSE(Listener(last).Handle.IsActive());
    EXPECT_EQ(last.Skip(1).FirstAsync().Status(), TaskStatus::Cancelled);

    last.Dispose();
    EXPECT_THROW(last.OnNext(Share(7)), ObjectDisposedError);
}

}  // namespace
}  // namespace Base
