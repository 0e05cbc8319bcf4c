#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"
#include "model/Model.h"
#include "model/collectables/Collectable.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Borea {

/// The amount over a pile. Its template starts inactive.
class SourceView final : public Component {
public:
    void Describe(Fields& field) override;

    /// With a maximum it reads "3 / 10". Without one it reads "3", and is hidden at 0.
    void Render(const Shared<Collectable>& collectable, int maxAmount);

private:
    Ref<Text> _amountText;
};

}  // namespace Borea
