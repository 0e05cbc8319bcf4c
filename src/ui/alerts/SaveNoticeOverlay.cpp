#include "ui/alerts/SaveNoticeOverlay.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"

namespace Borea {

void SaveNoticeOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("titleText", _titleText);
    field("messageText", _messageText);
    field("okText", _okText);
    field("okButton", _okButton);
    field("closeButton", _closeButton);
}

void SaveNoticeOverlay::OnInjectComplete() {
    _okText->SetText(Localization().GetString("save_notice.ok"));
    _okButton->ClickListener().Subscribe(this, &SaveNoticeOverlay::CloseAsync);
    _closeButton->ClickListener().Subscribe(this, &SaveNoticeOverlay::CloseAsync);
}

Task<> SaveNoticeOverlay::RenderAsync(SaveNotice notice) {
    const bool isNewer = notice.Type == SaveNoticeType::NewerVersion;
    _titleText->SetText(Localization().GetString(isNewer ? "save_notice.newer.title" : "save_notice.lost.title"));
    _messageText->SetText(isNewer ? Format(Localization().GetString("save_notice.newer.message"), notice.Version)
                                  : Localization().GetString("save_notice.lost.message"));
    co_return;
}

}  // namespace Borea
