/*
 * Answers platform questions from the current runtime's `PlatformFacts`, looked up on each call.
 */
#pragma once

#include "base/Runtime.h"
#include "engine/platform/PlatformFacts.h"

/// Where the game is running.
namespace Tarnis::RichEngine {

inline bool IsAnyEditor() {
    return Base::Runtime::Current().Instance<Engine::PlatformFacts>().IsEditor;
}

// Looks at the platform kind alone, without regard to `IsEditor`.
inline bool IsAndroid() {
    return Base::Runtime::Current().Instance<Engine::PlatformFacts>().Kind == Engine::PlatformKind::Android;
}

inline bool IsApple() {
    return Base::Runtime::Current().Instance<Engine::PlatformFacts>().Kind == Engine::PlatformKind::Apple;
}

}  // namespace Tarnis::RichEngine
