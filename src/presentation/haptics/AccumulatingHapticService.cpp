/*
 * Gathers haptic requests with the same id until the next frame, folds them into one clip and
 * plays it unless another is still playing. The first request opens a lock and starts the fold;
 * later ones join its buffer or are dropped. Subclasses supply the device through InitializeDevice
 * and VibrateImpl.
 */
#include "presentation/haptics/AccumulatingHapticService.h"

#include <utility>

#include "base/Format.h"
#include "engine/scene/Waits.h"

namespace Borea {

Task<> AccumulatingHapticService::InitializeAsync() {
    if (!std::exchange(_initialized, true)) InitializeDevice();
    co_return;
}

Task<> AccumulatingHapticService::AccumulateAsync(Shared<IHapticClip> clip, Shared<IAccumulateOptions> options,
                                                  CancellationToken token) {
    if (!Enabled()) return {};
    if (!_currentAccumulateLock) {
        if (!options) options = Share(DefaultAccumulateOptions{"default-accumulator", 0});
        FoldNextFrameAsync(std::move(clip), std::move(options), std::move(token)).Forget();
    } else if (_currentAccumulateLock->ClipId == clip->Id()) {
        _currentAccumulateLock->Buffer.push_back(std::move(clip));
    } else {
        Logger().Verbose(Format("[Vibrate]: Ignoring... {0}. Another accumulation in progress...", clip->Id()));
    }
    return {};
}

Task<> AccumulatingHapticService::FoldNextFrameAsync(Shared<IHapticClip> first, Shared<IAccumulateOptions> options,
                                                     CancellationToken token) {
    // The first clip stays out of the buffer, so a lone request folds an empty one, and three
    // requests fold two.
    const auto& buffer = _currentAccumulateLock.emplace(AccumulateLock{first->Id(), {}}).Buffer;
    // Also runs when an exception leaves the coroutine. The lock lasts through the awaited
    // vibration, not just the frame, so requests during it start no second fold.
    const Finally close([this] { _currentAccumulateLock.reset(); });
    co_await NextFrame();

    Shared<IHapticClip> chosen = options->Fold(buffer);
    if (!chosen) chosen = first;
    Logger().Verbose(Format("[Vibrate]: Folded {0} to {1}", buffer.size(), chosen->Id()));
    co_await VibrateAsync(chosen, token);
}

Task<> AccumulatingHapticService::VibrateAsync(Shared<IHapticClip> clip, CancellationToken token) {
    if (!Enabled()) return {};
    if (_currentVibration.IsCompleted()) {
        _currentVibration = VibrateSafelyAsync(std::move(clip), std::move(token));
    } else {
        Logger().Verbose(Format("[Vibrate]: Ignoring... {0}. Vibrate task in progress.", clip->Id()));
    }
    return _currentVibration;
}

// Turns an Error into a normal end, so the caller's await does not throw and the next clip can
// play.
Task<> AccumulatingHapticService::VibrateSafelyAsync(Shared<IHapticClip> clip, CancellationToken token) {
    try {
        co_await VibrateImpl(clip, token);
    } catch (const Error& error) {
        Logger().Warning(Format("[Haptics]: Exception({0}). {1}", clip->Id(), error.what()));
    }
}

}  // namespace Borea
