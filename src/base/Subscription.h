#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace Base {

class SubscriptionGroup;

/// A handle to a running subscription or timer. Copies share it, and dropping the handle does not end it:
/// `Dispose` or its owner's end does.
class Subscription {
public:
    /// What a handle points to.
    class Link {
    public:
        virtual ~Link() = default;
        bool HasEnded() const { return _ended; }
        void End();

    private:
        virtual void OnEnded() = 0;

        bool _ended = false;
    };

    /// One that has ended already.
    Subscription() = default;
    explicit Subscription(std::shared_ptr<Link> link) : _link(std::move(link)) {}

    /// One that runs the steps when it ends.
    static Subscription Create(std::function<void()> onEnded);

    bool IsActive() const { return _link && !_link->HasEnded(); }

    /// Ends it. A second call does nothing.
    void Dispose() const;

    const Subscription& AddTo(SubscriptionGroup& group) const;

private:
    std::shared_ptr<Link> _link;
};

/// Subscriptions that end together: at `Clear`, or with the group.
class SubscriptionGroup {
public:
    SubscriptionGroup() = default;
    SubscriptionGroup(const SubscriptionGroup&) = delete;
    ~SubscriptionGroup() { Clear(); }

    void Add(Subscription subscription);
    void Clear();

private:
    std::vector<Subscription> _members;
};

}  // namespace Base
