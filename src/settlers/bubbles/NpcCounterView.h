#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Engine {
class Text;
}

namespace Borea {

/// Over the shaman: how many settlers the town has, of those it hopes for.
class NpcCounterView final : public Component {
public:
    void Describe(Fields& field) override;
    void Render(int currentCount, int maxCount);

private:
    Ref<Text> _counterText;
};

}  // namespace Borea
