#include "ui/settings/LanguageOverlay.h"

#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/storage/IBufferedStorageService.h"

namespace Borea {

void LanguageOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("closeButton", _closeButton);
    field("noticeText", _noticeText);
    field("titleText", _titleText);
    field("enButton", _enButton);
    field("frButton", _frButton);
    field("geButton", _geButton);
    field("itButton", _itButton);
    field("esButton", _esButton);
    field("ptButton", _ptButton);
    field("ruButton", _ruButton);
    field.Inject("_storageService", _storageService);
}

void LanguageOverlay::OnInjectComplete() {
    _noticeText->SetText(Localization().GetString("language.restartNotice"));
    _titleText->SetText(Localization().GetString("language.title"));
    _closeButton->ClickListener().Subscribe(this, &LanguageOverlay::CloseAsync);
    const std::pair<Ref<Button>, LocaleType> buttons[] = {{_enButton, LocaleType::En}, {_frButton, LocaleType::Fr},
                                                          {_geButton, LocaleType::Ge}, {_itButton, LocaleType::It},
                                                          {_esButton, LocaleType::Es}, {_ptButton, LocaleType::Pt},
                                                          {_ruButton, LocaleType::Ru}};
    for (const auto& [button, locale] : buttons) {
        button->ClickListener().Subscribe(this, [this, locale] { OnLocaleChanged(locale); });
    }
}

void LanguageOverlay::OnLocaleChanged(LocaleType type) {
    Settings().SetLocale(type);
    _storageService->Persist();
    App().RequestQuit();
}

}  // namespace Borea
