#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Borea {

/// Scales a canvas by the screen's height, or by its width on a very narrow screen. What is on it must fit 885 units.
class UiAspectRatioBehaviour final : public Component {
public:
    /// The least width over height at which the height is matched.
    static constexpr float Aspect = 0.461f;

    void Describe(Fields& field) override;

private:
    void Awake() override;

    Ref<Canvas> _canvas;
};

}  // namespace Borea
