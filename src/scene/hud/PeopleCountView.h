#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Engine {
class Text;
}  // namespace Engine

namespace Borea {

/// The number of settlers in the town. It is hidden until there is one.
class PeopleCountView final : public Component {
public:
    void Describe(Fields& field) override;
    void Render(int count);

private:
    Ref<Text> _countText;
};

}  // namespace Borea
