/*
 * Builds streams out of plain functions and ties their subscriptions to a count or to an owner.
 * MakeStream wraps an attach function that runs anew for each subscriber, and TakeFrom uses it to
 * put a shared Taking between the source and the observer. Both callbacks and the attach step work
 * on that one Taking.
 */
#include "base/Observable.h"

namespace Base::Detail {
namespace {

class CustomStream final : public Stream {
public:
    explicit CustomStream(std::function<Subscription(RawObserver)> attach) : _attach(std::move(attach)) {}
    Subscription Attach(RawObserver observer) override { return _attach(std::move(observer)); }

private:
    std::function<Subscription(RawObserver)> _attach;
};

/// One subscriber's count. Replayed values can use it up before the subscription has been returned.
struct Taking {
    void OnNext(const void* value) {
        if (Left <= 0) return;
        const bool isLast = --Left == 0;
        // Ending the source first means that it is let go even if the observer throws on the last
        // value.
        if (isLast) Upstream.Dispose();
        Observer.OnNext(value);
        if (isLast && Observer.OnEnd) Observer.OnEnd(nullptr);
    }

    RawObserver Observer;
    int Left;
    Subscription Upstream;
};

}  // namespace

StreamPointer MakeStream(std::function<Subscription(RawObserver)> attach) {
    return std::make_shared<CustomStream>(std::move(attach));
}

StreamPointer TakeFrom(StreamPointer stream, int count) {
    return MakeStream([stream, count](RawObserver observer) {
        const auto taking = std::make_shared<Taking>(Taking{std::move(observer), count});
        taking->Upstream = stream->Attach({[taking](const void* value) { taking->OnNext(value); },
                                           [taking](std::exception_ptr failure) {
                                               // After the last value OnNext has reported the end
                                               // itself, so a later end from the source must not be
                                               // passed on.
                                               if (taking->Left > 0 && taking->Observer.OnEnd) {
                                                   taking->Observer.OnEnd(failure);
                                               }
                                           }});
        // A replay can run OnNext inside Attach, before Upstream is assigned, so its Dispose had
        // nothing to end. A count of zero is also ended here.
        if (taking->Left <= 0) taking->Upstream.Dispose();
        return taking->Upstream;
    });
}

Subscription AttachFor(Lifetime& owner, Stream& stream, std::function<void(const void*)> onNext) {
    // An owner that has ended gets an empty subscription, and the stream is never attached.
    if (!owner.IsAlive()) return {};
    const Subscription subscription = stream.Attach({std::move(onNext)});
    owner.Own(subscription);
    return subscription;
}

}  // namespace Base::Detail
