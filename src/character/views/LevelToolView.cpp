/*
 * Adds the level to the tool badge, and turns itself off once it has faded. As the view is reused,
 * Render has to undo both the alpha and the inactive state that ForceHide leaves.
 */
#include "character/views/LevelToolView.h"

#include "base/Format.h"
#include "character/views/HintFade.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"

namespace Borea {

void LevelToolView::Describe(Fields& field) {
    ToolView::Describe(field);
    field("canvasGroup", _canvasGroup);
    field("levelText", _levelText);
}

void LevelToolView::Render(ToolType type, int level) {
    // Goes first, as it injects the fields used below if that has not happened yet.
    ToolView::Render(type, level);
    _canvasGroup->SetAlpha(1);
    Owner().SetActive(true);
    _levelText->SetText(Format(Localization().GetString("hint.level"), level));
}

Task<> LevelToolView::HideAsync() {
    co_await FadeHintAsync(_canvasGroup);
    ForceHide();
}

void LevelToolView::ForceHide() {
    _canvasGroup->SetAlpha(0);
    Owner().SetActive(false);
}

}  // namespace Borea
