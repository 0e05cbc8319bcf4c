#include "base/Subscription.h"

#include <utility>

namespace Base {
namespace {

class CallbackLink final : public Subscription::Link {
public:
    explicit CallbackLink(std::function<void()> onEnded) : _onEnded(std::move(onEnded)) {}

private:
    void OnEnded() override { std::exchange(_onEnded, nullptr)(); }

    std::function<void()> _onEnded;
};

}  // namespace

void Subscription::Link::End() {
    if (!std::exchange(_ended, true)) OnEnded();
}

Subscription Subscription::Create(std::function<void()> onEnded) {
    return Subscription(std::make_shared<CallbackLink>(std::move(onEnded)));
}

void Subscription::Dispose() const {
    // Ending may free whatever holds this handle.
    if (const auto link = _link) link->End();
}

const Subscription& Subscription::AddTo(SubscriptionGroup& group) const {
    group.Add(*this);
    return *this;
}

void SubscriptionGroup::Add(Subscription subscription) {
    // Pruning in place of growing keeps an owner that restarts a timer for hours at a constant size.
    if (_members.size() == _members.capacity()) {
        std::erase_if(_members, [](const Subscription& member) { return !member.IsActive(); });
        _members.reserve(2 * _members.size());
    }
    _members.push_back(std::move(subscription));
}

void SubscriptionGroup::Clear() {
    for (const Subscription& member : std::exchange(_members, {})) member.Dispose();
}

}  // namespace Base
