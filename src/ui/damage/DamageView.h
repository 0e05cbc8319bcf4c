#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Geometry.h"
#include "framework/injection/InjectContextBehaviour.h"
#include "model/character/Tool.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Borea {

/// One floating damage number, which destroys itself when it has faded.
class DamageView final : public InjectContextBehaviour {
public:
    void Describe(Fields& field) override;

    void Render(int damage, bool powerful, ToolType tool);

private:
    Sequence PlayStrike();
    Sequence PlayRise();

    Ref<Text> _valueText;
    Gradient _defaultGradient;
    Gradient _powerfulGradient;
};

}  // namespace Borea
