#pragma once

#include "framework/audio/AudioTrackType.h"
#include "model/collectables/CollectableType.h"

/// Pickers of one variant out of a family of tracks.
namespace Borea::inline AudioTrackTypeExtensions {

// These never give the same variant twice in a row, whoever asks.
AudioTrackType GetRandomWalkingSound();
AudioTrackType GetRandomClothSound();
AudioTrackType GetRandomResourcesSpendSound();
/// A variant of a hit, shake or break. Any other track comes back as it is.
AudioTrackType GetRandomHurdleSound(AudioTrackType track);

// These may repeat themselves.
AudioTrackType GetRandomNpc1WalkingSound();
AudioTrackType GetRandomNpc2WalkingSound();
AudioTrackType GetIceCollectSound();
AudioTrackType GetResourcesNumberAppearSound();
AudioTrackType GetResourcesClaimedSound();

// None for the kinds that have no such sound.
AudioTrackType GetCollectableAppearSound(CollectableType type);
AudioTrackType GetCollectableFreeSound(CollectableType type);

}  // namespace Borea::inline AudioTrackTypeExtensions
