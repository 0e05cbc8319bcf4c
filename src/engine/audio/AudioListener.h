#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Where sounds are heard from: the one enabled last, or the world's origin while there is none.
class AudioListener : public Component {
public:
    /// A place in the world as the listener has it: +x is to its right.
    static Vector3 Relative(Vector3 position);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Engine
