#include "base/Clock.h"

#include <chrono>
#include <ctime>

#include "base/Runtime.h"

namespace Base {

const Clock& Clock::Current() {
    return Runtime::Current().Instance<Clock>();
}

DateTime Clock::UtcNow() const {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;
    const auto sinceEpoch = std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
    return DateTime::UnixEpoch() + TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan Clock::UtcOffset(DateTime utc) const {
    const std::time_t seconds = utc.WithKind(DateTimeKind::Utc).ToUnixSeconds();
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return TimeSpan::Zero();
    }
    // Zones before standard time have odd seconds, which a written offset cannot hold.
    return TimeSpan::FromTicks(local.tm_gmtoff / 60 * TimeSpan::TicksPerMinute);
}

}  // namespace Base
