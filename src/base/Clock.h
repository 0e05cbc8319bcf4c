#pragma once

#include "base/DateTime.h"

namespace Base {

/// The wall clock and time zone behind DateTime: the system's, unless the runtime was provided with another.
class Clock {
public:
    virtual ~Clock() = default;

    /// The runtime's clock. Other threads must be handed it.
    static const Clock& Current();

    virtual DateTime UtcNow() const;

    /// How far local time is ahead of universal time at a moment, in whole minutes.
    virtual TimeSpan UtcOffset(DateTime utc) const;
};

/// A clock in a fixed time zone that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(DateTime utcNow = DateTime{2025, 1, 15, 12}, TimeSpan utcOffset = {})
        : _utcNow(utcNow), _utcOffset(utcOffset) {}

    DateTime UtcNow() const override { return _utcNow.WithKind(DateTimeKind::Utc); }
    TimeSpan UtcOffset(DateTime /*utc*/) const override { return _utcOffset; }

    void SetUtcNow(DateTime utcNow) { _utcNow = utcNow; }
    void SetUtcOffset(TimeSpan utcOffset) { _utcOffset = utcOffset; }
    void Advance(TimeSpan span) { _utcNow += span; }

private:
    DateTime _utcNow;
    TimeSpan _utcOffset;
};

}  // namespace Base
