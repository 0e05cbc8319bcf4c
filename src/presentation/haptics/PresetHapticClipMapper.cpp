/*
 * Picks a fixed emphasis or an embedded clip by the class of a haptic clip, and keeps the result
 * under its id. Clips that share an id therefore get the vibration of the first one mapped.
 */
#include "presentation/haptics/PresetHapticClipMapper.h"

#include "presentation/haptics/GameHapticClips.h"

namespace Borea {

const std::optional<PresetHapticClipImpl>& PresetHapticClipMapper::AsImpl(const IHapticClip& clip) {
    // A class without a vibration is stored too, as an empty optional, but an exception stores
    // nothing, so the next call looks again.
    if (!_cache.contains(clip.Id())) _cache.emplace(clip.Id(), ClipAsImpl(clip));
    return _cache.at(clip.Id());
}

std::optional<PresetHapticClipImpl> PresetHapticClipMapper::ClipAsImpl(const IHapticClip& clip) const {
    // Amplitude comes first here, the reverse of EmphasisInstance: tap(0.48f, 0.28f) has amplitude
    // 0.48 and frequency 0.28.
    const auto tap = [](float amplitude, float frequency) {
        return PresetHapticClipImpl::EmphasisInstance(frequency, amplitude);
    };
    if (IsClipOf<CollectClip>(clip)) return tap(0.16f, 0.16f);
    if (IsClipOf<HurdleHitClip>(clip)) return tap(0.48f, 0.28f);
    if (IsClipOf<ShoveClip>(clip)) return tap(0.18f, 0.12f);
    if (IsClipOf<SinkClip>(clip)) return tap(0.28f, 0.24f);
    if (IsClipOf<HitClip, ExplodeClip, HoleDugClip>(clip)) return tap(0.32f, 0.16f);
    if (IsClipOf<DefaultCollapseClip>(clip)) return tap(0.86f, 0.42f);
    if (IsClipOf<DefaultTapClip>(clip)) return tap(0.16f, 0.32f);
    if (IsClipOf<DefaultFailureClip>(clip)) return PresetHapticClipImpl::ClipInstance(_embedded, "Beep1");
    if (IsClipOf<DefaultSelectionClip>(clip)) return PresetHapticClipImpl::ClipInstance(_embedded, "Button1");
    if (IsClipOf<DefaultSuccessClip>(clip)) return PresetHapticClipImpl::ClipInstance(_embedded, "Body1");
    return std::nullopt;
}

}  // namespace Borea
