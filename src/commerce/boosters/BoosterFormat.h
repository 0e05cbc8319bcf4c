#pragma once

#include <string>

namespace Borea {

/// The speed booster's countdown: whole minutes and two-digit seconds, truncated, without hours ("4:05").
std::string FormatBoosterCountdown(float secondsLeft);

}  // namespace Borea
