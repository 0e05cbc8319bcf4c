/*
 * Gives a shop tab its title and switches it between the selected and unselected look.
 */
#include "commerce/shop/ShopTabView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"

namespace Borea {

void ShopTabView::Describe(Fields& field) {
    ContextButtonBehaviour::Describe(field);
    field("titleText", _titleText);
    field("activeLayout", _activeLayout);
    field("inactiveLayout", _inactiveLayout);
    field("selectedColor", _selectedColor);
    field("unselectedColor", _unselectedColor);
}

void ShopTabView::Render(std::string_view title) {
    _titleText->SetText(title);
}

// Either layout and the title may be absent here, so a tab can do with fewer parts; the state is
// recorded all the same.
void ShopTabView::Select(bool isSelected) {
    _selected = isSelected;
    if (_activeLayout) _activeLayout->SetActive(isSelected);
    if (_inactiveLayout) _inactiveLayout->SetActive(!isSelected);
    if (_titleText) _titleText->SetColor(isSelected ? _selectedColor : _unselectedColor);
}

}  // namespace Borea
