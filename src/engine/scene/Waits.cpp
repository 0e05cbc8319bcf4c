/*
 * Turns frames and clock time into awaitable tasks and observables. Delays, timers and intervals
 * all end up in `Scheduler::Start`, which files a callback under its due time on the clock it was
 * asked for. The scheduler hooks itself into the `Waits` phase when it is constructed, and there
 * takes out what is due, puts repeating timers back and runs the callbacks. `Every` and `WaitFor`
 * go around the scheduler and hook into their phase directly.
 */
#include "engine/scene/Waits.h"

#include <map>
#include <optional>

namespace Engine {
namespace {

/// Absorbs rounding, so that half a second is 30 frames and not 31.
constexpr double DueTolerance = 1e-6;

/// The pending timers by due time, so that a frame looks only at those that fire.
class Scheduler {
public:
    Scheduler() {
        _app.Add(Phase::Waits, [this] { FireDue(); });
    }

    // The handed-out subscriptions share the entries and may outlive the scheduler, so whatever is
    // still queued is ended here.
    ~Scheduler() {
        for (const Queue* queue : {&_game, &_real}) {
            for (const auto& [due, timer] : *queue) timer->End();
        }
    }

    Subscription Start(double seconds, TimeBase base, bool repeats, std::function<void()> fire) {
        const auto timer = std::make_shared<Entry>();
        timer->Fire = std::move(fire);
        // Negative and NaN periods both fail the comparison and become 0. A NaN key would break
        // the ordering of the queue.
        timer->Period = seconds > 0 ? seconds : 0;
        timer->Repeats = repeats;
        // `TakeDue` passes over timers of the current frame. A wait of 0 started in frame 7 is due
        // at once, yet stays queued until frame 8.
        timer->StartedInFrame = _app.Time().Frame;
        QueueOf(base).emplace(Now(base) + timer->Period, timer);
        return Subscription(timer);
    }

private:
    struct Entry final : Subscription::Link {
        // The exchange empties `Fire` before the old callback is destroyed, so code that runs
        // while its captures are released finds the timer already without one.
        void OnEnded() override { std::exchange(Fire, nullptr); }

        std::function<void()> Fire;
        double Period = 0;
        bool Repeats = false;
        std::int64_t StartedInFrame = 0;
    };

    /// Timers due at the same time keep the order they were started in.
    using Queue = std::multimap<double, std::shared_ptr<Entry>>;

    Queue& QueueOf(TimeBase base) { return base == TimeBase::Game ? _game : _real; }
    double Now(TimeBase base) const { return base == TimeBase::Game ? _app.Time().Now : _app.Time().UnscaledNow; }

    void FireDue() {
        for (const TimeBase base : {TimeBase::Real, TimeBase::Game}) {
            // The due timers are off the queue before the first one fires, so a callback may start
            // timers without disturbing a loop over the queue. One that ends a later timer of the
            // same batch empties its `Fire`, and that timer is skipped.
            for (const auto& timer : TakeDue(base)) {
                // A copy, since a timer may end itself while it fires.
                if (const auto fire = timer->Fire) Guarded(fire);
                if (!timer->Repeats) timer->End();
            }
        }
    }

    /// Takes the due timers off the queue and puts the repeating ones back for their next turn.
    std::vector<std::shared_ptr<Entry>> TakeDue(TimeBase base) {
        Queue& queue = QueueOf(base);
        const double now = Now(base) + DueTolerance;
        std::vector<Queue::node_type> taken;
        for (auto next = queue.begin(); next != queue.end() && next->first <= now;) {
            // Steps on before the extraction, which would invalidate an iterator to the extracted
            // element.
            const auto timer = next++;
            if (timer->second->StartedInFrame != _app.Time().Frame) taken.push_back(queue.extract(timer));
        }

        std::vector<std::shared_ptr<Entry>> due;
        // Putting timers back has to wait for this second loop: a repeating timer of period 0 is
        // due again right away, and the first loop could keep meeting it.
        for (Queue::node_type& node : taken) {
            const auto& timer = due.emplace_back(node.mapped());
            // An ended timer leaves the queue here, when it comes due, and not at the moment it is
            // ended.
            if (!timer->Repeats || timer->HasEnded()) continue;
            const double onTime = node.key() + timer->Period;
            // A timer that is on time keeps its rhythm, and one that fell behind starts afresh
            // from now. With period 1 and due at 10, it moves to 11 when taken at 10.25, but to
            // 13.5 when taken at 12.5.
            node.key() = onTime > now ? onTime : Now(base) + timer->Period;
            queue.insert(std::move(node));
        }
        return due;
    }

    Application& _app = App();
    Queue _game;
    Queue _real;
};

// Not a coroutine, so the time counts from the call, even if the task is awaited later.
Task<> Wait(double seconds, TimeBase base, const CancellationToken& token) {
    const CompletionSource<> source(token);
    source.Guard(App().Instance<Scheduler>().Start(seconds, base, false, [source] { source.TrySetResult(); }));
    return source.Task();
}

// The timer starts inside the subscribe function, so the period counts from the subscription and
// not from this call. A one-shot completes right after its tick, while a repeating one sends no
// end.
Observable<> Ticks(double seconds, TimeBase base, bool repeats) {
    return Observable<>::Create([=](RawObserver observer) {
        // Shared, because operators keep their state in the observer and the scheduler fires a copy.
        const auto shared = std::make_shared<RawObserver>(std::move(observer));
        return App().Instance<Scheduler>().Start(seconds, base, repeats, [shared, repeats] {
            const Unit tick;
            shared->OnNext(&tick);
            if (!repeats && shared->OnEnd) shared->OnEnd(nullptr);
        });
    });
}

}  // namespace

Task<> NextFrame(const CancellationToken& token) {
    return Wait(0, TimeBase::Real, token);
}

Task<> Delay(double seconds, const CancellationToken& token) {
    return Wait(seconds, TimeBase::Game, token);
}

Task<> RealDelay(double seconds, const CancellationToken& token) {
    return Wait(seconds, TimeBase::Real, token);
}

// A coroutine, so the condition and the token are taken by value: references could dangle once it
// has been suspended. While the condition is false, every frame costs one timer of 0 seconds.
Task<> WaitUntil(std::function<bool()> condition, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    while (!condition()) co_await NextFrame(token);
}

Task<> WaitFor(Phase phase, const CancellationToken& token) {
    return Every(phase).FirstAsync(token);
}

Observable<> Timer(double seconds, TimeBase base) {
    return Ticks(seconds, base, false);
}

Observable<> Interval(double seconds, TimeBase base) {
    return Ticks(seconds, base, true);
}

// Takes just `OnNext` from the observer, so the sequence does not report an end.
Observable<> Every(Phase phase) {
    return Observable<>::Create([phase](RawObserver observer) {
        return App().Add(phase, [next = std::move(observer.OnNext)] {
            const Unit tick;
            next(&tick);
        });
    });
}

}  // namespace Engine
