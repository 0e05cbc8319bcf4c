#pragma once

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InterfaceTweens.h"
#include "framework/utilities/AsyncExtensions.h"

namespace Borea {

/// Leaves a hint up long enough to be read, then fades it out.
inline Base::Task<> FadeHintAsync(const Engine::Ref<Engine::CanvasGroup>& hint) {
    constexpr float ShowTime = 1.5f;
    constexpr float FadeDuration = 0.5f;
    return Tarnis::AsTask(Engine::Tweens::Fade(hint, 0, FadeDuration).SetDelay(ShowTime));
}

}  // namespace Borea
