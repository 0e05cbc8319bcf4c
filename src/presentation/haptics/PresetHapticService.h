#pragma once

#include "presentation/haptics/AccumulatingHapticService.h"
#include "presentation/haptics/PresetHapticClipMapper.h"

namespace Borea {

/// Plays clips as shaped vibrations and waits for each to end. It can stand in for the `AndroidNativeHapticService`.
class PresetHapticService final : public AccumulatingHapticService {
public:
    using AccumulatingHapticService::AccumulatingHapticService;

    void Acquire() override;
    void Release() override;
    bool Supported() const override;

private:
    void InitializeDevice() override;
    Task<> VibrateImpl(Shared<IHapticClip> clip, CancellationToken token) override;

    PresetHapticClipMapper _clipMapper;
};

}  // namespace Borea
