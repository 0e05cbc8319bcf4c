/*
 * Picks one variant from a family of tracks. Between spells a family out from its first and last
 * member, and either PickRandom draws from it directly or PickAnother draws from what remains
 * without the previous pick. The previous picks live in one instance held by the current Runtime,
 * so callers share them. Families are found by enum order, so reordering AudioTrackType can change
 * what these functions return.
 */
#include "presentation/audio/AudioTrackTypeExtensions.h"

#include <map>
#include <vector>

#include "base/Runtime.h"
#include "base/Sequences.h"

namespace Borea {
namespace {

using enum AudioTrackType;
using Family = std::vector<AudioTrackType>;

/// The last pick of each family, by the family's first member.
struct PreviousPicks {
    std::map<AudioTrackType, AudioTrackType> ByFamily;
};

/// The tracks from `Bare` to `Last` ask for one of those from `First` to `Last`.
struct HurdleFamily {
    AudioTrackType Bare, First, Last;
};

constexpr HurdleFamily HurdleFamilies[] = {
    {WoodenHit, WoodenHit1, WoodenHit5},
    {TreeShaking1, TreeShaking1, TreeShaking4},
    {RockHit, RockHit1, RockHit5},
    {BushHit, BushHit1, BushHit5},
    {IronHit, IronHit1, IronHit5},
    {BushBreak, BushBreak, BushBreak3},
    {IronBreak, IronBreak, IronBreak3},
    {RockBreak, RockBreak, RockBreak3},
    {WoodenBreak, WoodenBreak, WoodenBreak3},
    {MetalCanHit, MetalCanHit, MetalCanHit5},
};

// Walks the enum's underlying values, so the family must be declared in one run; a track inserted
// between first and last joins it.
Family Between(AudioTrackType first, AudioTrackType last) {
    Family family;
    for (int value = static_cast<int>(first); value <= static_cast<int>(last); ++value) {
        family.push_back(static_cast<AudioTrackType>(value));
    }
    return family;
}

// The family needs at least two different tracks, as one is erased before the draw. The first
// member is the key, so no two families may share it, and it counts as the previous pick at the
// first call: WoodenHit1 to WoodenHit5 starts with one of 2 to 5.
AudioTrackType PickAnother(Family family) {
    auto& picks = Runtime::Current().Instance<PreviousPicks>().ByFamily;
    AudioTrackType& previous = picks.try_emplace(family.front(), family.front()).first->second;
    std::erase(family, previous);
    return previous = PickRandom(family);
}

}  // namespace

inline namespace AudioTrackTypeExtensions {

AudioTrackType GetRandomWalkingSound() {
    return PickAnother(
        Concat(Between(CharacterWalking1, CharacterWalking6), Family{CharacterWalking7, CharacterWalking8}));
}

AudioTrackType GetRandomClothSound() {
    return PickAnother(Concat(Family{Cloth}, Between(Cloth1, Cloth7)));
}

AudioTrackType GetRandomResourcesSpendSound() {
    return PickAnother(Between(ResourcesSpend, ResourcesSpend4));
}

AudioTrackType GetRandomHurdleSound(AudioTrackType track) {
    for (const auto& [bare, first, last] : HurdleFamilies) {
        // Both WoodenHit and WoodenHit3 fall in the first range and get one of WoodenHit1 to
        // WoodenHit5.
        if (track >= bare && track <= last) return PickAnother(Between(first, last));
    }
    return track;
}

AudioTrackType GetRandomNpc1WalkingSound() {
    return PickRandom(Between(Npc1Walking, Npc1Walking5));
}

AudioTrackType GetRandomNpc2WalkingSound() {
    return PickRandom(Between(Npc2Walking, Npc2Walking5));
}

AudioTrackType GetIceCollectSound() {
    return PickRandom(Between(IceCollect, IceCollect7));
}

AudioTrackType GetResourcesNumberAppearSound() {
    return PickRandom(Between(ResourcesNumberAppear, ResourcesNumberAppear3));
}

AudioTrackType GetResourcesClaimedSound() {
    return PickRandom(Between(ResourcesClaimed, ResourcesClaimed3));
}

AudioTrackType GetCollectableAppearSound(CollectableType type) {
    if (type == CollectableType::Soft) return PickRandom(Between(DormitoryCoinsAppear, DormitoryCoinsAppear3));
    return type == CollectableType::Rope ? PickRandom(Between(RopeAppear, RopeAppear3)) : None;
}

AudioTrackType GetCollectableFreeSound(CollectableType type) {
    return type == CollectableType::Rope ? FreeRopeButtonAppear : None;
}

}  // namespace AudioTrackTypeExtensions
}  // namespace Borea
