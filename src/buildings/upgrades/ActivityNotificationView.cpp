/*
 * Fills a notification with an icon and a localized text, and remembers its focus target so that a
 * click can ask the render service to focus on it.
 */
#include "buildings/upgrades/ActivityNotificationView.h"

#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/ILocalizationService.h"
#include "presentation/render/IRenderService.h"

namespace Borea {

void ActivityNotificationView::Describe(Fields& field) {
    NotificationView::Describe(field);
    field("icon", _icon);
    field("description", _description);
    field.Inject("_renderService", _renderService);
}

void ActivityNotificationView::SetData(const std::any& data) {
    const Data* notice = std::any_cast<Data>(&data);
    // Data of another type clears the target, so a click cannot lead to that of an earlier notice;
    // icon and text stay unchanged.
    _focus = notice ? notice->FocusData : FocusTarget{};
    if (!notice) return;
    _icon->SetSprite(notice->Icon);
    _description->SetText(Localization().GetString(notice->TextKey));
}

void ActivityNotificationView::OnButtonClick() {
    if (_focus.Type != ObjectType::None && !_focus.Id.empty())
        _renderService->FocusAsync(_focus.Id, _focus.Type, true).Forget();
}

}  // namespace Borea
