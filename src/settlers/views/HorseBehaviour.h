#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Engine {
class Animator;
}

namespace Borea {

/// Has the horse on its object look about, eat and rest, never the same twice in a row.
class HorseBehaviour final : public Component {
private:
    void Start() override;
    void Change();

    Ref<Animator> _animator;
    std::string_view _latestTrigger;
};

}  // namespace Borea
