/*
 * Adds up all kinds together: 3 of 10 and 5 of 10 give 0.4.
 */
#include "objects/sinks/SinkProgress.h"

#include "base/Sequences.h"

namespace Borea {

float DeliveredShare(const Sink& sink) {
    const int required = Sum(sink.Required, &Collectable::Amount);
    // Also keeps the division below from a zero divisor.
    if (required <= 0) return 1;
    return Clamp01(static_cast<float>(Sum(sink.Current, &Collectable::Amount)) / static_cast<float>(required));
}

}  // namespace Borea
