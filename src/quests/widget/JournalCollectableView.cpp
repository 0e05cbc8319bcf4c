/*
 * Fills one cell from a needed collectable and the inventory, and turns taps on its two buttons
 * into camera moves. Render remembers the type, and the click handlers read it later, so a tap
 * refers to what was rendered last.
 */
#include "quests/widget/JournalCollectableView.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "presentation/catalogues/ICollectablesService.h"
#include "presentation/render/IRenderService.h"
#include "presentation/render/RenderExtensions.h"
#include "world/IWorldService.h"

namespace Borea {

void JournalCollectableView::Describe(Fields& field) {
    field("iconImage", _iconImage);
    field("amountText", _amountText);
    field("button", _button);
    field("findObject", _findObject);
    field("checkmarkObject", _checkmarkObject);
    field("subview", _subview);
    field("subIconImage", _subIconImage);
    field("subButton", _subButton);
    field.Inject("_collectablesService", _collectablesService);
    field.Inject("_renderService", _renderService);
    field.Inject("_worldService", _worldService);
}

void JournalCollectableView::Render(const Collectable& collectable, const CompositeCollectable& inventory) {
    // This one result switches the whole cell: when it is true, the buttons, the find mark and the
    // amount give way to the checkmark.
    const bool isEnough = inventory.Enough({collectable});
    const CollectableType material = SubType(collectable.Type);
    _renderedType = collectable.Type;
    _iconImage->SetSprite(_collectablesService->FindSprite(collectable.Type));
    _subIconImage->SetSprite(_collectablesService->FindSprite(material));
    _amountText->SetText(ToText(collectable.Amount));

    _button->SetInteractable(!isEnough);
    _findObject->SetActive(!isEnough);
    _amountText->Owner().SetActive(!isEnough);
    _checkmarkObject->SetActive(isEnough);
    // Shown only while the thing is still lacking and has a material. Without one the sprite set
    // above stays hidden.
    _subview->SetActive(!isEnough && material != CollectableType::None);
}

void JournalCollectableView::OnInjectComplete() {
    _button->ClickListener().Subscribe(this, [this] { OnFocusClick(false); });
    _subButton->ClickListener().Subscribe(this, [this] { OnFocusClick(true); });
}

void JournalCollectableView::OnFocusClick(bool isSubType) {
    const WorldStore store = _worldService->LatestInflateUnsafe();
    // The type is resolved at the time of the tap, against the latest world state, or against null
    // when there is no store.
    const FocusTarget target =
        AsRenderObject(isSubType ? SubType(_renderedType) : _renderedType, store ? store->State() : nullptr, Context());
    // A target of type None has nowhere to lead, so the tap is ignored.
    if (target.Type != ObjectType::None) _renderService->FocusAsync(target.Id, target.Type, true).Forget();
}

}  // namespace Borea
