#pragma once

#include "framework/haptics/AccumulateOptions.h"

namespace Tarnis {

/// Vibration: `Haptic().Accumulate(Share(DefaultTapClip{"default-tap", -1}))`.
class IHapticService {
public:
    virtual ~IHapticService() = default;

    void Accumulate(Shared<IHapticClip> clip, Shared<IAccumulateOptions> options = {}) {
        AccumulateAsync(std::move(clip), std::move(options), {}).Forget();
    }

    /// Requests with the same id made before the next frame become one vibration.
    virtual Task<> AccumulateAsync(Shared<IHapticClip> clip, Shared<IAccumulateOptions> options,
                                   CancellationToken token) = 0;
    virtual void Acquire() = 0;
    virtual void Release() = 0;
};

}  // namespace Tarnis
