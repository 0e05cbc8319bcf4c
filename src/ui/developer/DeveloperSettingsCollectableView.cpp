/*
 * Runs one row that offers an amount of a single kind to add or remove. `Render` sets the kind,
 * icon and starting amount; a click then reads the field and emits the kind with that amount on
 * one of two subjects, leaving the inventory to whoever subscribes.
 */
#include "ui/developer/DeveloperSettingsCollectableView.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/widgets/Button.h"
#include "engine/ui/widgets/InputField.h"
#include "model/logger/ILoggerService.h"
#include "presentation/catalogues/ICollectablesService.h"

namespace Borea {

void DeveloperSettingsCollectableView::Describe(Fields& field) {
    field("icon", _icon);
    field("amountInputField", _amountInputField);
    field("addButton", _addButton);
    field("removeButton", _removeButton);
    field.Inject("_collectablesService", _collectablesService);
}

void DeveloperSettingsCollectableView::OnInjectComplete() {
    _addButton->ClickListener().Subscribe(this, [this] { Emit(_addSubject); });
    _removeButton->ClickListener().Subscribe(this, [this] { Emit(_removeSubject); });
}

void DeveloperSettingsCollectableView::Render(CollectableType type, int amount) {
    EnsureInjected();
    const Sprite sprite = _collectablesService->FindSprite(type);
    _type = type;
    _icon->SetSprite(sprite);
    // Set without notifying, so filling in the starting amount does not count as an edit.
    _amountInputField->SetTextWithoutNotify(ToText(amount));
    // A kind without a sprite hides its whole row.
    Owner().SetActive(static_cast<bool>(sprite));
}

void DeveloperSettingsCollectableView::Emit(Subject<Collectable>& subject) {
    // Read at the click, so the latest edit counts. Surrounding spaces are dropped, and text such
    // as "abc" is logged and emits nothing.
    const std::optional<int> amount = TryParseInt(Trim(_amountInputField->Value()));
    if (!amount) {
        Logger().Warning(Format("[Developer]: Not a whole number: {0}", _amountInputField->Value()));
        return;
    }
    subject.OnNext(Collectable{_type, *amount});
}

}  // namespace Borea
