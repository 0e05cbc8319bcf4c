/*
 * Shows a localized text and fades it out. Render sets the alpha back to 1 because a reused view
 * still has the 0 of its last fade.
 */
#include "character/views/LockHintView.h"

#include "character/views/HintFade.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"

namespace Borea {

void LockHintView::Describe(Fields& field) {
    field("levelText", _levelText);
    field("canvasGroup", _canvasGroup);
}

void LockHintView::Render() {
    _canvasGroup->SetAlpha(1);
    _levelText->SetText(Localization().GetString("hint.lock"));
}

Task<> LockHintView::HideAsync() {
    return FadeHintAsync(_canvasGroup);
}

}  // namespace Borea
