/*
 * Plays one animator trigger after another for as long as the timers run: Change fires a trigger,
 * then sets a one-shot timer that calls Change again. Without an animator the chain never begins.
 */
#include "settlers/views/HorseBehaviour.h"

#include <array>

#include "base/Random.h"
#include "base/Sequences.h"
#include "engine/animation/Animator.h"
#include "engine/scene/Waits.h"

namespace Borea {

namespace {

constexpr float DelayMin = 4;
constexpr float DelayMax = 16;
/// A glance is this many times shorter than a meal or a rest.
constexpr float DelayMultiplier = 8;

constexpr std::string_view LookLeftKey = "LookLeft";
constexpr std::string_view LookRightKey = "LookRight";
constexpr std::string_view EatingKey = "Eating";
constexpr std::string_view IdleKey = "Idle";
constexpr std::array Keys{LookLeftKey, LookRightKey, EatingKey, IdleKey};

}  // namespace

void HorseBehaviour::Start() {
    _animator = Owner().GetComponent<Animator>();
    Change();
}

void HorseBehaviour::Change() {
    if (!_animator) return;
    // The first time nothing has been played and all four keys are open; after that three are.
    const std::string_view key =
        PickRandom(Filter(Keys, [this](std::string_view other) { return other != _latestTrigger; }));
    // Cleared so that an old trigger still pending cannot fire beside the new one.
    if (!_latestTrigger.empty()) _animator->ResetTrigger(_latestTrigger);
    _animator->SetTrigger(key);
    _latestTrigger = key;

    const bool isGlance = key == LookLeftKey || key == LookRightKey;
    // A meal or a rest lasts 4 to 16, a glance 4 / 8 = 0.5 to 16 / 8 = 2.
    Timer(SharedRandom::Range(DelayMin, DelayMax) / (isGlance ? DelayMultiplier : 1))
        .Subscribe(this, &HorseBehaviour::Change);
}

}  // namespace Borea
