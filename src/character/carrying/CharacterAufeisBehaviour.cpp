/*
 * Keeps a visible stack of ice blocks in step with the carried amount and animates blocks that
 * arrive or leave. The amount comes from the state and the cache, while _rules decides how many
 * blocks stand for it, so a unit can come or go without the stack changing. In that case a
 * temporary block makes the flight and is destroyed at its end. The stack itself changes before a
 * flight starts, so that overlapping calls see the new height.
 */
#include "character/carrying/CharacterAufeisBehaviour.h"

#include "base/Random.h"
#include "base/Sequences.h"
#include "character/CharacterRules.h"
#include "engine/scene/Fields.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/utilities/AsyncExtensions.h"
#include "model/logger/ILoggerService.h"
#include "model/params/ParamsWrapper.h"
#include "presentation/audio/AudioTrackTypeExtensions.h"

namespace Borea {
namespace {

constexpr float VerticalOffset = 0.1f;
constexpr float BlockScale = 0.75f;

// Slot 0 lies one offset below the root and slot 1 level with it; slot 3 is at 2 * 0.1 = 0.2.
Vector3 SlotPosition(int slot) {
    return Vector3::Up * static_cast<float>(slot - 1) * VerticalOffset;
}

float RandomYaw() {
    return static_cast<float>(SharedRandom::Range(0, 360));
}

/// The greater the difference in height, the longer and higher a block flies.
struct Arc {
    // A rise or fall of 2 gives 0.7 seconds and a height of 1.5; with no difference it is 0.5
    // seconds and a height of 1.
    explicit Arc(float rise) : Duration(std::abs(rise) / 10 + 0.5f), Height(std::abs(rise) * 0.25f + 1) {}

    float Duration;
    float Height;
};

/// Somersaults once and ends level, turned by the yaw.
Tween Somersault(const Ref<SceneObject>& block, float yaw, float duration) {
    // The angles are scaled before they become a quaternion, because a finished turn of 360
    // degrees equals no turn and would not show. Halfway the pitch is 180; at the end the yaw
    // alone remains.
    return Tweens::Value(block, 0.f, 1.f, duration, [block, yaw, start = block->LocalRotation()](float progress) {
        block->SetLocalRotation(Slerp(start, Quaternion::Identity, progress) *
                                Quaternion::Euler(Vector3{360, yaw, 0} * progress));
    });
}

}  // namespace

void CharacterAufeisBehaviour::Describe(Fields& field) {
    field("root", _root);
    field("blockTemplates", _blockTemplates);
    field.Inject("_audioService", _audioService);
    field.Inject("_cacheService", _cacheService);
    if (field.IsReading() && _blockTemplates.empty()) throw ContentError("the ice stack needs a block template");
}

int CharacterAufeisBehaviour::CurrentCount() const {
    return CharacterRules::CarriedIce(State(), *_cacheService);
}

void CharacterAufeisBehaviour::OnInitialized() {
    _rules = ReadRules();
    for (int slot = 0; slot < _rules.BlocksFor(CurrentCount()); ++slot) {
        _stack.push_back(NewBlock());
        _stack.back()->SetLocalPose(SlotPosition(slot), Quaternion::Euler({0, RandomYaw(), 0}),
                                    Vector3::One * BlockScale);
    }
}

// Without a capacity whose multiplier is above 0, a warning is logged and default rules apply.
IceStackRules CharacterAufeisBehaviour::ReadRules() const {
    const auto capacity = FirstOrDefault(CharacterRules::ParamsOf(*this)->Character->Capacities,
                                         Where(&CapacityValue::Type, CollectableType::Aufeis));
    if (capacity && capacity->RenderMultiplier > 0) return {capacity->RenderMultiplier, capacity->RenderAmount};
    Logger().Warning("[Character]: No ice capacity with a render multiplier above 0");
    return {};
}

Ref<SceneObject> CharacterAufeisBehaviour::NewBlock() const {
    return PickRandom(_blockTemplates).Instantiate(_root);
}

Task<> CharacterAufeisBehaviour::Increase(Ref<SceneObject> block) {
    const Ref<SceneObject> view = NewBlock();
    view->SetPosition(block->Position());
    view->SetRotation(block->Rotation());
    // Decided before the push, since the rule compares the carried amount with the blocks already
    // there. A joining block takes its slot at once, so the next one aims above it even while this
    // one is still flying.
    const bool joins = _rules.Joins(CurrentCount(), BlockCount());
    if (joins) _stack.push_back(view);
    _audioService->PlayTrack(GetIceCollectSound(), Owner());

    const Vector3 top = SlotPosition(BlockCount() - 1);
    const Arc arc(top.Y - view->Position().Y);
    co_await AsTask(Tweens::NewSequence(view)
                        .Append(Tweens::LocalJump(view, top, arc.Height, 1, arc.Duration))
                        .Join(Tweens::Scale(view, BlockScale, arc.Duration))
                        .Join(Somersault(view, RandomYaw(), arc.Duration))
                        .SetEase(Ease::OutCubic));
    if (!joins) view->Destroy();
}

Task<> CharacterAufeisBehaviour::Decrease(Vector3 target) {
    Ref<SceneObject> view;
    // Either the top block really leaves, or a temporary one starts from its position and the
    // stack stays as it is.
    if (_rules.Leaves(CurrentCount(), BlockCount())) {
        view = _stack.back();
        _stack.pop_back();
        // It may still be on its way up.
        Tweens::Kill(view);
    } else {
        view = NewBlock();
        if (!_stack.empty()) view->SetPosition(_stack.back()->Position());
    }
    // Detached so that the character's movement no longer carries the block along on its way to
    // the target.
    view->SetParent(nullptr);

    const Arc arc(target.Y - view->Position().Y);
    // The block reaches its full scale in the first half and shrinks to nothing in the second. A
    // flight of 0.7 seconds switches over at 0.35.
    const float half = arc.Duration / 2;
    co_await AsTask(
        Tweens::NewSequence(view)
            .Append(Tweens::Jump(view, target, arc.Height, 1, arc.Duration).SetEase(Ease::OutCubic))
            .Join(Tweens::Rotate(view, {360, 0, 0}, arc.Duration, RotateMode::Additive).SetEase(Ease::OutCubic))
            .Join(Tweens::Scale(view, BlockScale, half).SetEase(Ease::OutExpo))
            .Insert(half, Tweens::Scale(view, 0, half).SetEase(Ease::InExpo)));
    view->Destroy();
}

}  // namespace Borea
