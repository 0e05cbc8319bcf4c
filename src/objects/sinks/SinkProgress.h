#pragma once

#include "model/objects/Sink.h"

namespace Borea {

/// What has been delivered of all that is required, from 0 to 1. A sink that requires nothing is full.
float DeliveredShare(const Sink& sink);

/// Of `count` things that appear as a sink fills, the first comes with the first unit.
constexpr bool IsStepReached(float share, int index, int count) {
    return share > static_cast<float>(index) / static_cast<float>(count);
}

}  // namespace Borea
