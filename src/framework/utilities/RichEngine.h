#pragma once

#include "engine/platform/PlatformFacts.h"
#include "engine/scene/Application.h"

/// Where the game is running.
namespace Tarnis::RichEngine {

inline bool IsAnyEditor() {
    return Engine::App().Instance<Engine::PlatformFacts>().IsEditor;
}

inline bool IsAndroid() {
    return Engine::App().Instance<Engine::PlatformFacts>().Kind == Engine::PlatformKind::Android;
}

inline bool IsApple() {
    return Engine::App().Instance<Engine::PlatformFacts>().Kind == Engine::PlatformKind::Apple;
}

}  // namespace Tarnis::RichEngine
