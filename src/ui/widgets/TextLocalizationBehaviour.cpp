/*
 * Looks the key up afresh at each refresh and passes the result through the formatter SetParams
 * stored, if any; without a bound text it does nothing.
 */
#include "ui/widgets/TextLocalizationBehaviour.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"

namespace Borea {

void TextLocalizationBehaviour::Describe(Fields& field) {
    field.Optional("text", _text);
    field.Required("key", _key);
}

void TextLocalizationBehaviour::RefreshText() {
    if (!_text) return;
    EnsureInjected();
    const std::string text = Localization().GetString(_key);
    _text->SetText(_format ? _format(text) : text);
}

}  // namespace Borea
