#pragma once

#include "buildings/audio/BuildingAudioBehaviour.h"

namespace Borea {

/// Rings at each blow of the hammer while the smithy works.
class SmithyAudioBehaviour final : public BuildingAudioBehaviour {
    void OnEnable() override;
    void OnDisable() override { _hits.Dispose(); }

    Subscription _hits;
};

}  // namespace Borea
