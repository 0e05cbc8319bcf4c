/*
 * Fills one alert panel in one of two forms, a failure or a demand to update. OnInjectComplete
 * sets the captions and click handlers of the buttons, and RenderAsync then picks the form, which
 * sets the title, the message and the buttons that show. The captions and the failure form take
 * their texts through TextOr, which works without a context. The update form reads its strings
 * directly and so needs the localization service.
 */
#include "framework/scenes/SystemAlertOverlay.h"

#include "base/Format.h"
#include "base/Text.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/privacy/IPrivacyService.h"
#include "framework/utilities/FailureName.h"
#include "framework/utilities/RichEngine.h"
#include "sdk/publisher/PublisherSettings.h"

namespace Tarnis {
namespace {

std::string DetailsOf(const SystemAlertOverlayContext& args) {
    // The cut is made on decoded text, so it counts characters and not bytes: 64 Cyrillic letters
    // take 128 bytes in UTF-8 and are all kept. Cutting the bytes could split a letter and leave
    // broken UTF-8.
    const std::string message =
        EncodeUtf8(DecodeUtf8(MessageOf(args.RenderException)).substr(0, SystemAlertOverlay::ErrorLength));
    return Format("{0}: {1}...\n\n{2}", ClassNameOf(args.RenderException), message.empty() ? "Unknown error" : message,
                  args.Version);
}

}  // namespace

void SystemAlertOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("titleText", _titleText);
    field("messageText", _messageText);
    field("actionButton", _actionButton);
    field("actionText", _actionText);
    field("cancelButton", _cancelButton);
    field("cancelText", _cancelText);
    field("supportButton", _supportButton);
    field("supportText", _supportText);
}

void SystemAlertOverlay::OnInjectComplete() {
    _actionText->SetText(TextOr("update_alert.action", "Update"));
    _supportText->SetText(TextOr("support", "Support"));
    _cancelText->SetText(TextOr("cancel", "Cancel"));
    _actionButton->ClickListener().Subscribe(this, &SystemAlertOverlay::OpenStorePage);
    _supportButton->ClickListener().Subscribe(this, [this] { Privacy().OpenSupportUrl(); });
    _cancelButton->ClickListener().Subscribe(this, [] { App().RequestQuit(); });
}

Task<> SystemAlertOverlay::RenderAsync(SystemAlertOverlayContext args) {
    // The alert may be shown before anything has given this overlay its context, so it asks for
    // one itself before it renders.
    if (!Context()) Inject(InjectType::Context);
    switch (args.AlertRenderType) {
        case AlertRenderType::Exception: co_return RenderException(args);
        case AlertRenderType::Update: co_return RenderUpdate();
        // None is the default of the field, so a context whose type was never set ends here.
        default: throw NotSupportedError(Format("args.AlertRenderType={0}", args.AlertRenderType));
    }
}

void SystemAlertOverlay::RenderException(const SystemAlertOverlayContext& args) {
    // The buttons are set before the check below, so a missing exception still hides the update
    // button, while the title and message stay as they were.
    ShowButtons(false);
    if (!args.RenderException) return;
    const std::string lead =
        TextOr("error_alert.unexpectedError", "Some unexpected error occurred.\nPlease, try again later.");
    _titleText->SetText(TextOr("error_alert.title", "Error"));
    _messageText->SetText(Format(ErrorFmt, lead, DetailsOf(args)));
}

void SystemAlertOverlay::RenderUpdate() {
    ShowButtons(true);
    _titleText->SetText(Localization().GetString("update_alert.title"));
    _messageText->SetText(Format(Localization().GetString("update_alert.messageFmt"),
                                 RichEngine::IsApple() ? "App Store" : "Google Play"));
}

void SystemAlertOverlay::ShowButtons(bool withAction) {
    _actionButton->Owner().SetActive(withAction);
    _cancelButton->Owner().SetActive(false);
    _supportButton->Owner().SetActive(true);
}

std::string SystemAlertOverlay::TextOr(std::string_view key, std::string_view standBy) const {
    // Without a context there is no localization service to ask, so the lookup is skipped and the
    // stand-by is used.
    const std::string text = Context() ? Localization().GetString(key) : "";
    // A text equal to its key counts as missing, just as an empty one does: if "cancel" comes back
    // for the key "cancel", the button reads "Cancel".
    return text.empty() || text == key ? std::string(standBy) : text;
}

void SystemAlertOverlay::OpenStorePage() {
    const auto& settings = App().Instance<PublisherSettings>();
    // The platform test is the one that RenderUpdate uses, so the store that opens is the store
    // that the message names. Change both together.
    App().Instance<IUrlOpener>().Open(RichEngine::IsApple() ? settings.AppStoreUrl : settings.GooglePlayUrl);
}

}  // namespace Tarnis
