/*
 * Sets its title and close button once, on injection, since rendering has nothing to add. Describe
 * calls the base first, so that the base's own fields are described too.
 */
#include "ui/alerts/ComingSoonOverlay.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"

namespace Borea {

void ComingSoonOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("titleText", _titleText);
    field("closeButton", _closeButton);
}

void ComingSoonOverlay::OnInjectComplete() {
    _titleText->SetText(Localization().GetString("comingsoon.header"));
    _closeButton->ClickListener().Subscribe(this, &ComingSoonOverlay::CloseAsync);
}

}  // namespace Borea
