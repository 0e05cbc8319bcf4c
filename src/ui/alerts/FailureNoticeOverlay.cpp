/*
 * Shows one of three failure notices, with title, message and picture chosen by its kind. What is
 * the same for every kind is set once on injection, the rest at each render. The static methods
 * are the way in for callers: they decide whether a notice is opened at all.
 */
#include "ui/alerts/FailureNoticeOverlay.h"

#include "base/Errors.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"

namespace Borea {

void FailureNoticeOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("signImage", _signImage);
    field("titleText", _titleText);
    field("messageText", _messageText);
    field("okText", _okText);
    field("okButton", _okButton);
    field("closeButton", _closeButton);
}

void FailureNoticeOverlay::OnInjectComplete() {
    _okText->SetText(Localization().GetString("failure_notice.ok"));
    _okButton->ClickListener().Subscribe(this, &FailureNoticeOverlay::CloseAsync);
    _closeButton->ClickListener().Subscribe(this, &FailureNoticeOverlay::CloseAsync);
}

Task<> FailureNoticeOverlay::RenderAsync(FailureNotice notice) {
    const std::string key = KeyOf(notice);
    // For NoAdvert the key becomes "failure_notice.no_advert.title".
    _titleText->SetText(Localization().GetString(key + ".title"));
    _messageText->SetText(Localization().GetString(key + ".message"));
    // Both advert failures share the video picture.
    _signImage->SetSprite(Sprite::Load(notice == FailureNotice::PurchaseFailed ? "glyphs/shop" : "glyphs/video"));
    co_return;
}

void FailureNoticeOverlay::Tell(IUiService& ui, FailureNotice notice) {
    // Any open notice counts, whatever its kind: a failed purchase is not told while a notice
    // about an advert is open.
    for (const Ref<IOverlayBase>& open : ui.Overlays()) {
        if (open.As<FailureNoticeOverlay>()) return;
    }
    ui.OpenOverlayAsync<FailureNoticeOverlay>(notice).Forget();
}

void FailureNoticeOverlay::TellAdvertFailure(IUiService& ui, const std::exception_ptr& failure) {
    if (!IsCancellation(failure)) Tell(ui, FailureNotice::AdvertFailed);
}

std::string FailureNoticeOverlay::KeyOf(FailureNotice notice) {
    switch (notice) {
        case FailureNotice::NoAdvert: return "failure_notice.no_advert";
        case FailureNotice::AdvertFailed: return "failure_notice.advert_failed";
        // Stands for PurchaseFailed, and would also catch a kind added without a case.
        default: return "failure_notice.purchase_failed";
    }
}

}  // namespace Borea
