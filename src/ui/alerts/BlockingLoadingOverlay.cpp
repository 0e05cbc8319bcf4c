/*
 * Looks up the waiting text afresh at each render; no click is subscribed to here, so closing is
 * left to others.
 */
#include "ui/alerts/BlockingLoadingOverlay.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"

namespace Borea {

void BlockingLoadingOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("noticeText", _noticeText);
}

Task<> BlockingLoadingOverlay::RenderAsync(UnitRef) {
    _noticeText->SetText(Localization().GetString("please_wait"));
    return {};
}

}  // namespace Borea
