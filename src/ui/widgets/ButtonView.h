#pragma once

#include "engine/scene/Component.h"
#include "framework/Framework.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Borea {

/// A button with a label.
class ButtonView : public Component {
public:
    void Describe(Fields& field) override;

    Observable<> ClickListener() const;
    void Render(std::string_view text);

private:
    Ref<Button> _button;
    Ref<Text> _buttonText;
};

}  // namespace Borea
