#pragma once

#include "framework/haptics/HapticClips.h"
#include "presentation/haptics/PresetHapticClipImpl.h"

namespace Borea {

/// Turns a clip's class into a vibration, once for each id.
class PresetHapticClipMapper {
public:
    explicit PresetHapticClipMapper(HapticClipAssets embedded = {}) : _embedded(std::move(embedded)) {}

    /// None for a class without a vibration. Throws for one whose asset is not among the embedded ones.
    const std::optional<PresetHapticClipImpl>& AsImpl(const IHapticClip& clip);

private:
    std::optional<PresetHapticClipImpl> ClipAsImpl(const IHapticClip& clip) const;

    HapticClipAssets _embedded;
    std::map<std::string, std::optional<PresetHapticClipImpl>> _cache;
};

}  // namespace Borea
