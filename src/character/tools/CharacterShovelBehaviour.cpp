/*
 * Drops lumps of snow that rest, sink and are destroyed, and runs a haptic loop while the shovel
 * is out. The loop ticks from the switch on until the next request, but gives a pulse only while
 * the walking flag is set.
 */
#include "character/tools/CharacterShovelBehaviour.h"

#include "base/Random.h"
#include "base/Sequences.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "framework/haptics/IHapticService.h"
#include "presentation/haptics/GameHapticClips.h"

namespace Borea {
namespace {

constexpr double LoopInterval = 0.1;

constexpr int MaxCount = 1500;
constexpr float SnowOffset = 0.25f;
constexpr float SnowScaleMin = 0.75f;
constexpr float SnowScaleMax = 1.5f;
constexpr float SnowRestDuration = 3;
constexpr float SnowSinkDuration = 2;

}  // namespace

void CharacterShovelBehaviour::Describe(Fields& field) {
    CharacterToolBehaviour::Describe(field);
    field("snowTemplate", _snowTemplate);
}

void CharacterShovelBehaviour::RenderEffect(const std::vector<Vector3>& points) {
    // At the cap a new lump is skipped, not queued. Each lives 3 + 2 = 5 seconds, so it takes a
    // steady 300 a second to get there.
    if (_currentCount >= MaxCount || points.empty()) return;
    const float scale = SharedRandom::Range(SnowScaleMin, SnowScaleMax);
    const Vector3 position = PickRandom(points).WithY(Owner().Position().Y + SnowOffset);
    const Ref<SceneObject> lump = _snowTemplate.Instantiate({}, position, SharedRandom::Rotation());
    lump->SetLocalScale(Vector3::One * scale);
    ++_currentCount;

    // The target is a world height, not an offset: a lump of scale 1.5 ends at Y -1.5, so bigger
    // ones sink deeper.
    Tweens::Move(lump, Axis::Y, -scale, SnowSinkDuration)
        .SetDelay(SnowRestDuration)
        .SetEase(Ease::InQuad)
        .SetLink(this)
        .OnComplete([this, lump] {
            --_currentCount;
            lump->Destroy();
        });
}

void CharacterShovelBehaviour::OnSwitched(bool isActive) {
    // Switching off needs no step here, since OnRequested has already disposed of the loop, ahead
    // of any delay.
    if (isActive) _hapticLoop = Interval(LoopInterval).Subscribe(this, &CharacterShovelBehaviour::OnLoopImpl);
}

void CharacterShovelBehaviour::OnLoopImpl() {
    if (_isWalking) Haptic().Accumulate(Share(ShoveClip{"shove-default", 0}));
}

}  // namespace Borea
