#pragma once

#include "objects/hurdles/HurdlesRenderer.h"

namespace Borea {

/// For a world whose hurdles stand in it whole, tagged "Hurdle". It gives each a placeholder and never hides one.
class HurdlesDefaultRenderer final : public HurdlesRenderer {
public:
    void Initialize(WorldStore worldImpl) override;

private:
    void Adopt(HurdleBehaviour& hurdle);
    void OnDestroyed(const Ref<HurdleBehaviour>& hurdle);
};

}  // namespace Borea
