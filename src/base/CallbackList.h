#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "base/Runtime.h"
#include "base/Subscription.h"

namespace Base {

/// Callbacks in the order they were added. While the list is being visited they may come, go and visit it again;
/// one added meanwhile waits for the next visit. A callback that throws is logged and the rest still run.
/// The list must outlive a visit.
template <class Callback = std::function<void()>>
class CallbackList {
public:
    CallbackList() = default;
    CallbackList(const CallbackList&) = delete;
    ~CallbackList() { Clear(); }

    Subscription Add(Callback callback) {
        if (_entries.size() == _entries.capacity() && _visits == 0) {
            Prune();
            _entries.reserve(2 * _entries.size());
        }
        return Subscription(_entries.emplace_back(std::make_shared<Entry>(std::move(callback))));
    }

    template <class Visitor>
    void Visit(Visitor&& visitor) {
        bool sawEnded = false;
        ++_visits;
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            Entry& entry = *_entries[i];
            if (!entry.HasEnded()) entry.Run(visitor);
            sawEnded |= entry.HasEnded();
        }
        if (--_visits == 0 && sawEnded) Prune();
    }

    void Invoke() {
        Visit([](Callback& callback) { callback(); });
    }

    /// Runs the visitor on the callback added last.
    template <class Visitor>
    void VisitNewest(Visitor&& visitor) {
        ++_visits;
        _entries.back()->Run(visitor);
        --_visits;
    }

    void Clear() {
        ++_visits;
        for (std::size_t i = 0; i < _entries.size(); ++i) _entries[i]->End();
        if (--_visits == 0) Prune();
    }

private:
    class Entry final : public Subscription::Link {
    public:
        explicit Entry(Callback callback) : _callback(std::move(callback)) {}

        template <class Visitor>
        void Run(Visitor& visitor) {
            ++_runs;
            Guarded([&] { visitor(_callback); });
            --_runs;
            if (HasEnded()) OnEnded();
        }

    private:
        /// Lets go of what the callback captured, but never while it runs.
        void OnEnded() override {
            if (_runs == 0) std::exchange(_callback, {});
        }

        Callback _callback;
        int _runs = 0;
    };

    void Prune() {
        std::erase_if(_entries, [](const auto& entry) { return entry->HasEnded(); });
    }

    std::vector<std::shared_ptr<Entry>> _entries;
    int _visits = 0;
};

}  // namespace Base
