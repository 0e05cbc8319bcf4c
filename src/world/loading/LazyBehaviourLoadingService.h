#pragma once

#include <string_view>

#include "engine/scene/Ref.h"
#include "framework/scenes/ILoadingService.h"

namespace Borea {

/// Passes progress on to the loading screen once it finds one.
class LazyBehaviourLoadingService final : public ILoadingService {
public:
    static constexpr std::string_view ViewTag = "Loading";

    void Report(const FluentProgress& progress) override;
    float CurrentProgress() const override { return _currentProgress; }

private:
    Engine::Ref<ILoadingRenderer> _renderer;
    float _currentProgress = 0;
};

}  // namespace Borea
