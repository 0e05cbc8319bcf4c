#pragma once

#include <string>
#include <vector>

#include "framework/haptics/HapticClips.h"

namespace Tarnis {

/// Picks the one clip to play out of those that were requested within a frame.
class IAccumulateOptions {
public:
    virtual ~IAccumulateOptions() = default;

    virtual Shared<IHapticClip> Fold(const std::vector<Shared<IHapticClip>>& accumulatedBuffer) const = 0;
};

/// Picks the highest priority, and of several the last.
struct DefaultAccumulateOptions final : IAccumulateOptions {
    DefaultAccumulateOptions(std::string id, int frameCount) : Id(std::move(id)), FrameCount(frameCount) {}

    Shared<IHapticClip> Fold(const std::vector<Shared<IHapticClip>>& accumulatedBuffer) const override {
        Shared<IHapticClip> chosen;
        for (const auto& clip : accumulatedBuffer) {
            if (!chosen || clip->Priority() >= chosen->Priority()) chosen = clip;
        }
        return chosen;
    }

    std::string Id;
    int FrameCount;
};

}  // namespace Tarnis
