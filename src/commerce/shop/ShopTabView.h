#pragma once

#include "base/Math.h"
#include "ui/widgets/ContextButtonBehaviour.h"

namespace Engine {
class Text;
}

namespace Borea {

/// A tab of the shop: a button with a look for each state.
class ShopTabView final : public ContextButtonBehaviour {
public:
    void Describe(Fields& field) override;

    bool Selected() const { return _selected; }
    void Render(std::string_view title);
    void Select(bool isSelected);

private:
    Ref<Text> _titleText;
    Ref<SceneObject> _activeLayout;
    Ref<SceneObject> _inactiveLayout;
    Color _selectedColor = Color::White;
    Color _unselectedColor = Color::White;
    bool _selected = false;
};

}  // namespace Borea
