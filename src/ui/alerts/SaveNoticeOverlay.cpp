/*
 * Shows what happened to a save, with texts found by the notice's type. The button label and the
 * two ways to close are set up once on injection; title and message are filled in at each render.
 */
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
    const std::string key = KeyOf(notice.Type);
    _titleText->SetText(Localization().GetString(key + ".title"));
    const std::string message = Localization().GetString(key + ".message");
    switch (notice.Type) {
        // Only these two messages take a value, the version or the reason. The others skip Format,
        // so braces in them would be shown as they are.
        case SaveNoticeType::NewerVersion: _messageText->SetText(Format(message, notice.Version)); break;
        case SaveNoticeType::SaveFailed: _messageText->SetText(Format(message, notice.Reason)); break;
        default: _messageText->SetText(message); break;
    }
    co_return;
}

std::string SaveNoticeOverlay::KeyOf(SaveNoticeType type) {
    switch (type) {
        case SaveNoticeType::NewerVersion: return "save_notice.newer";
        case SaveNoticeType::SaveFailed: return "save_notice.failed";
        case SaveNoticeType::SavedAgain: return "save_notice.saved";
        case SaveNoticeType::EarlierSave: return "save_notice.earlier";
        // A type without a case of its own is told as a lost save, so a new type needs one here.
        default: return "save_notice.lost";
    }
}

}  // namespace Borea
