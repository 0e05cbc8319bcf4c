/*
 * Fills one row of an upgrade's details: a localized title, the value before and after, and a
 * sprite chosen by type if the row has an icon.
 */
#include "buildings/upgrades/UpgradeDetailsCell.h"

#include <cmath>

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceFields.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"

namespace Borea {

namespace {

// Whole numbers lose their decimals and others show one: 3 gives "3" and 2.5 gives "2.5".
std::string Shortest(float value) {
    return Format(value == std::trunc(value) ? "{0:0}" : "{0:0.0}", value);
}

}  // namespace

void UpgradeDetailsCell::Describe(Fields& field) {
    field("titleText", _titleText);
    field("oldValueText", _oldValueText);
    field("newValueText", _newValueText);
    field.Optional("icon", _iconImage);
    field("sprites", _sprites);
}

void UpgradeDetailsCell::Render(UpgradeDetailsType type, float oldValue, float newValue) {
    EnsureInjected();
    // The key is built from the enum name, so Radius looks up "upgrade_details.radius" and a new
    // type needs a text too.
    _titleText->SetText(Localization().GetString("upgrade_details." + NameOf(type, Spelling::Lower)));
    _oldValueText->SetText(Shortest(oldValue));
    _newValueText->SetText(Shortest(newValue));
    // The sprite is looked up only when there is an icon, so a row without one does not throw for
    // a type that has no sprite.
    if (_iconImage) _iconImage->SetSprite(DetailsSprite(type));
}

Sprite UpgradeDetailsCell::DetailsSprite(UpgradeDetailsType type) const {
    const auto found = _sprites.find(type);
    if (found == _sprites.end()) throw OutOfRangeError("type");
    return found->second;
}

}  // namespace Borea
