/*
 * Shows one required piece as an icon with the held and required amounts, and reports a click on
 * its focus button as the piece's type. Render stores the piece and the world store, and
 * RefreshVisual reads the store's current state on each call, so the owner can repeat it after a
 * change.
 */
#include "activities/collections/CollectionRequiredView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "model/world/World.h"
#include "presentation/catalogues/ICollectablesService.h"

namespace Borea {

void CollectionRequiredView::Describe(Fields& field) {
    InjectContextBehaviour::Describe(field);
    field("icon", _icon);
    field("requiredText", _requiredText);
    field("currentText", _currentText);
    field.Optional("focusButton", _focusButton);
    field.Optional("currentEnoughTextColor", _currentEnoughTextColor);
    field.Optional("currentNotEnoughTextColor", _currentNotEnoughTextColor);
    field.Inject("_collectablesService", _collectablesService);
}

void CollectionRequiredView::OnInjectComplete() {
    if (!_focusButton) return;
    _focusButton->ClickListener().Subscribe(this, [this] {
        // The piece is read at the click, so the type follows the latest Render, and a click
        // before the first one is ignored.
        if (_collectable) _focusSubject.OnNext(_collectable->Type);
    });
}

void CollectionRequiredView::Render(const Shared<Collectable>& collectable, WorldStore worldStore) {
    _collectable = collectable;
    _worldStore = std::move(worldStore);
    RefreshVisual();
}

void CollectionRequiredView::RefreshVisual() {
    if (!_collectable || !_worldStore) return;
    _icon->SetSprite(_collectablesService->FindSprite(_collectable->Type));
    const int held = CombinedInventory(*_worldStore->State()).Safe(_collectable->Type);
    _currentText->SetText(std::to_string(held));
    _requiredText->SetText(std::to_string(_collectable->Amount));
    // Holding exactly the required amount is enough: 5 of 5 takes the enough colour, 4 of 5 the
    // other.
    _currentText->SetColor(held < _collectable->Amount ? _currentNotEnoughTextColor : _currentEnoughTextColor);
}

}  // namespace Borea
