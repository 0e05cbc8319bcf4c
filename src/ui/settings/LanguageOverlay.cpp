/*
 * Fills the list of languages and carries out a choice. OnInjectComplete sets the texts, ties each
 * button to its locale and marks the one in use; a tap then runs OnLocaleChanged, which sets the
 * locale, persists the storage and asks the application to quit. LocaleInUse needs nothing but the
 * settings, so SettingsOverlay calls it too and names the same language that is marked here.
 */
#include "ui/settings/LanguageOverlay.h"

#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/settings/Locale.h"
#include "framework/storage/IBufferedStorageService.h"

namespace Borea {
namespace {

constexpr const char* CurrentSprite = "ui/button-green";
/// The tick before the name, which the template keeps off.
constexpr const char* CurrentMark = "Icon";

}  // namespace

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
    field("jpButton", _jpButton);
    field("ukButton", _ukButton);
    field("plButton", _plButton);
    field.Inject("_storageService", _storageService);
}

void LanguageOverlay::OnInjectComplete() {
    _noticeText->SetText(Localization().GetString("language.restartNotice"));
    _titleText->SetText(Localization().GetString("language.title"));
    _closeButton->ClickListener().Subscribe(this, &LanguageOverlay::CloseAsync);
    // A further language needs a row here besides its field in Describe: without the row its
    // button is neither heard nor marked.
    const std::pair<Ref<Button>, LocaleType> buttons[] = {{_enButton, LocaleType::En}, {_frButton, LocaleType::Fr},
                                                          {_geButton, LocaleType::Ge}, {_itButton, LocaleType::It},
                                                          {_esButton, LocaleType::Es}, {_ptButton, LocaleType::Pt},
                                                          {_ruButton, LocaleType::Ru}, {_jpButton, LocaleType::Jp},
                                                          {_ukButton, LocaleType::Uk}, {_plButton, LocaleType::Pl}};
    const LocaleType inUse = LocaleInUse(Settings());
    for (const auto& [button, locale] : buttons) {
        // The lambda holds its own copy of the locale, since the table is gone once this method
        // returns.
        button->ClickListener().Subscribe(this, [this, locale] { OnLocaleChanged(locale); });
        // The language in use is the green one with the tick; choosing it again closes the game all the same.
        const bool current = locale == inUse;
        if (current) button->Owner().GetComponent<Image>()->SetSprite(Sprite::Find(CurrentSprite));
        if (const Ref<SceneObject> mark = button->Owner().Find(CurrentMark)) mark->SetActive(current);
    }
}

LocaleType LanguageOverlay::LocaleInUse(const ISettingsService& settings) {
    return settings.Locale().value_or(Locale::CurrentSafe());
}

void LanguageOverlay::OnLocaleChanged(LocaleType type) {
    Settings().SetLocale(type);
    // Persist follows SetLocale, so that the new choice is part of what is written, and comes
    // before the quit is asked for.
    _storageService->Persist();
    App().RequestQuit();
}

}  // namespace Borea
