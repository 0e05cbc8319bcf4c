/*
 * Fills in the icon for the tool and level and the localized name, and leaves showing and hiding
 * to the derived views.
 */
#include "character/views/ToolView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/LnExtensions.h"
#include "presentation/catalogues/IAssetsService.h"

namespace Borea {

void ToolView::Describe(Fields& field) {
    field("image", _image);
    field("toolText", _toolText);
    field.Inject("_assetsService", _assetsService);
}

void ToolView::Render(ToolType type, int level) {
    // A badge that has not woken has no services yet, so both injections are made here, before
    // their first use below.
    if (Injected() != InjectedType::Fields) {
        Inject(InjectType::Context);
        Inject(InjectType::Fields);
    }
    _image->SetSprite(_assetsService->ToolIcon(type, level));
    _toolText->SetText(LnExtensions::ToolTitle(Localization(), type));
}

}  // namespace Borea
