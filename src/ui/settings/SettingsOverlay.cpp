/*
 * Runs the settings panel: OnInjectComplete wires the buttons and toggles and sets the fixed
 * texts, while RenderAsync fills in what depends on the user, the environment and the store.
 * Toggles write straight to the settings; support, privacy, consent, restoring and copying the id
 * report through Say into one status row. Counted header taps lead by way of the password overlay
 * to OnDevelopButtonClick, which passes on the store that RenderAsync kept. Restoring purchases
 * runs under a blocking overlay and may end in premium being enabled.
 */
#include "ui/settings/SettingsOverlay.h"

#include "base/Format.h"
#include "base/Sequences.h"
#include "base/Text.h"
#include "engine/platform/IClipboard.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/scene/Application.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Waits.h"
#include "engine/ui/Text.h"
#include "engine/ui/widgets/Button.h"
#include "framework/audio/IMultiChannelAudioService.h"
#include "framework/context/IEnvironmentService.h"
#include "framework/localization/ILocalizationService.h"
#include "framework/overlays/IUiService.h"
#include "framework/params/IParamsService.h"
#include "framework/privacy/IPrivacyService.h"
#include "framework/settings/ISettingsService.h"
#include "framework/settings/Locale.h"
#include "framework/store/IStoreService.h"
#include "framework/utilities/RichEngine.h"
#include "framework/velora/IVeloraService.h"
#include "model/logger/ILoggerService.h"
#include "model/params/BaseValuesWrapper.h"
#include "model/params/ParamsWrapper.h"
#include "model/serialize/ISerializeService.h"
#include "model/store/ProductExtensions.h"
#include "model/user/IUserService.h"
#include "model/user/Properties.h"
#include "presentation/quality/IQualityService.h"
#include "ui/alerts/BlockingLoadingOverlay.h"
#include "ui/developer/DeveloperSettingsOverlay.h"
#include "ui/developer/PasswordOverlay.h"
#include "ui/settings/LanguageOverlay.h"
#include "ui/widgets/ToggleBehaviour.h"
#include "world/IWorldService.h"

namespace Borea {
namespace {

// A locale without a case of its own reads as English, so a new language needs a line here as well
// as a button in LanguageOverlay.
std::string LanguageName(LocaleType locale) {
    switch (locale) {
        case LocaleType::Ru: return "РУССКИЙ";
        case LocaleType::Fr: return "FRANÇAIS";
        case LocaleType::Ge: return "DEUTSCH";
        case LocaleType::Pt: return "PORTUGUÊS";
        case LocaleType::Es: return "ESPAÑOL";
        case LocaleType::It: return "ITALIANO";
        case LocaleType::Jp: return "日本語";
        case LocaleType::Uk: return "УКРАЇНСЬКА";
        case LocaleType::Pl: return "POLSKI";
        default: return "ENGLISH";
    }
}

}  // namespace

void SettingsOverlay::Describe(Fields& field) {
    BaseOverlay::Describe(field);
    field("headerButton", _headerButton);
    field("soundsToggle", _soundsToggle);
    field("musicToggle", _musicToggle);
    field("hapticsToggle", _hapticsToggle);
    field("socialPanel", _socialPanel);
    field("developButton", _developButton);
    field("languageButton", _languageButton);
    field("languageText", _languageText);
    field("supportButton", _supportButton);
    field("privacyButton", _privacyButton);
    field("consentButton", _consentButton);
    field("restorePurchasesButton", _restorePurchasesButton);
    field("copyIdButton", _copyIdButton);
    field("userIdText", _userIdText);
    field("versionText", _versionText);
    field("statusText", _statusText);
    field("closeButton", _closeButton);
    field("titleText", _titleText);
    field("soundsText", _soundsText);
    field("musicText", _musicText);
    field("hapticText", _hapticText);
    field("supportText", _supportText);
    field("restorePurchasesText", _restorePurchasesText);
    field("privacyPolicyText", _privacyPolicyText);
    field("withdrawConsentText", _withdrawConsentText);
    field.Inject("_veloraService", _veloraService);
    field.Inject("_qualityService", _qualityService);
    field.Inject("_worldService", _worldService);
}

void SettingsOverlay::OnInjectComplete() {
    _headerButton->ClickListener().Subscribe(this, &SettingsOverlay::OnHeaderButtonClick);
    _closeButton->ClickListener().Subscribe(this, &SettingsOverlay::OnCloseButtonClick);
    _supportButton->ClickListener().Subscribe(this, &SettingsOverlay::OnSupportClick);
    _privacyButton->ClickListener().Subscribe(this, &SettingsOverlay::OnPrivacyClick);
    _developButton->ClickListener().Subscribe(this, &SettingsOverlay::OnDevelopButtonClick);
    _languageButton->ClickListener().Subscribe(this, &SettingsOverlay::OnLanguageButtonClick);
    _consentButton->ClickListener().Subscribe(this, &SettingsOverlay::OnWithdrawConsentClick);
    _restorePurchasesButton->ClickListener().Subscribe(this, &SettingsOverlay::OnRestorePurchasesClick);
    _copyIdButton->ClickListener().Subscribe(this, &SettingsOverlay::OnCopyIdClick);

    // Each toggle shows its value before it is heard, so that the value does not echo back into the settings.
    _soundsToggle->Initialize(Settings().SoundsEnabled());
    _soundsToggle->ToggleListener().Subscribe(this, &SettingsOverlay::OnSoundsToggle);
    _musicToggle->Initialize(Settings().MusicEnabled());
    _musicToggle->ToggleListener().Subscribe(this, &SettingsOverlay::OnMusicToggle);
    _hapticsToggle->Initialize(Settings().VibrationEnabled());
    _hapticsToggle->ToggleListener().Subscribe(this, &SettingsOverlay::OnHapticsToggle);

    const auto upper = [this](std::string_view key) { return ToUpper(Localization().GetString(key)); };
    _titleText->SetText(upper("settings.title"));
    _soundsText->SetText(upper("settings.sounds"));
    _musicText->SetText(upper("settings.music"));
    _hapticText->SetText(upper("settings.haptic"));
    _languageText->SetText(ToUpper(FetchLocalizedLanguage()));
    _supportText->SetText(upper("settings.support"));
    _restorePurchasesText->SetText(upper("settings.restore-purchases"));
    _privacyPolicyText->SetText(upper("settings.privacy-policy"));
    _withdrawConsentText->SetText(upper("settings.withdraw-consent"));
}

Task<> SettingsOverlay::RenderAsync(WorldStore store) {
    _worldStore = std::move(store);
    _versionText->SetText(Format(Localization().GetString("settings.version"), VersionText()));
    const Shared<IReadOnlyUser> user = User().Latest();
    // With no user the row is still filled, around an empty id.
    _userIdText->SetText(Format(Localization().GetString("settings.id"), user ? user->Id : std::string{}));

    const bool develop = Environment().Type() == EnvironmentType::Develop;
    _socialPanel->SetActive(develop);
    _developButton->Owner().SetActive(develop);
    const std::optional<bool> gdpr = _veloraService->GdprApplicable();
    // An answer that is not known, and so has no value, hides the button just as a plain false
    // does.
    _consentButton->Owner().SetActive(gdpr.value_or(false));
    // Shown wherever the store can give back what was bought, not only on Apple's: a damaged record of the
    // purchases is set aside, and only a restore brings them back.
    _restorePurchasesButton->Owner().SetActive(RichEngine::IsApple());
    // Away from Apple the button starts hidden, and CanRestore is asked again each time the
    // listener fires.
    Store().AvailableListener().Subscribe(
        this, [this] { _restorePurchasesButton->Owner().SetActive(RichEngine::IsApple() || Store().CanRestore()); });
    co_return;
}

std::string SettingsOverlay::FetchLocalizedLanguage() const {
    return LanguageName(LanguageOverlay::LocaleInUse(Settings()));
}

// Joins the parts in a fixed order: version 1.2.0 in the develop environment, with test group b, a
// quality named High and a stripped world, gives 1.2.0-develop+group.b.high.strip. With no test
// group its place stays empty and two dots meet, as in 1.2.0-master+group..high.
std::string SettingsOverlay::VersionText() const {
    std::string version = Environment().Version();
    version += Environment().Type() == EnvironmentType::Develop ? "-develop" : "-master";
    version += "+group." + _veloraService->AbTestGroup().value_or("");
    version += "." + ToLowerAscii(NameOf(_qualityService->QualityType()));
    if (_worldService->Stripped()) version += ".strip";
    return version;
}

Task<> SettingsOverlay::OnCloseButtonClick() {
    return CloseAsync();
}

// Taps 1 to 12 raise the count to 12; the 13th finds it there and opens the password overlay
// without being counted. While the params keep the way shut, or a password overlay is already
// open, a tap is counted but opens nothing.
Task<> SettingsOverlay::OnHeaderButtonClick() {
    const bool open = Params().Current<ParamsWrapper>()->Values->Default->SettingsSubwayEnabled;
    const bool asking = Any(Ui().Overlays(), [](const Ref<IOverlayBase>& overlay) {
        return static_cast<bool>(overlay.As<PasswordOverlay>());
    });
    if (open && _developerTaps >= DeveloperSettingsTaps && !asking) {
        const Ref<PasswordOverlay> password = co_await Ui().OpenOverlayAsync<PasswordOverlay>();
        password->PasswordConfirmListener().Subscribe(password.Get(), [this] { OnDevelopButtonClick().Forget(); });
        co_return;
    }
    ++_developerTaps;
    // The old timer goes before a new one starts, so the timeout runs from the latest tap. With
    // taps at 0 and 1.5 seconds, the first timer would otherwise clear the count at 1.6, in the
    // middle of the series.
    _tapsReset.Dispose();
    _tapsReset = Timer(DeveloperSettingsTapsTimeout).Subscribe(this, [this] { _developerTaps = 0; });
}

// Reached both from its own button and from a confirmed password. It hands over the store kept by
// RenderAsync, so that must have run first.
Task<> SettingsOverlay::OnDevelopButtonClick() {
    co_await Ui().OpenOverlayAsync<DeveloperSettingsOverlay>(_worldStore);
}

Task<> SettingsOverlay::OnLanguageButtonClick() {
    co_await Ui().OpenOverlayAsync<LanguageOverlay>();
}

// The value goes two ways: into the settings and, as the volume, to the audio service, so there is
// no level between on and off here.
void SettingsOverlay::OnSoundsToggle(bool value) {
    Settings().SetSoundsEnabled(value);
    _audioService->SetSoundVolume(value);
}

void SettingsOverlay::OnMusicToggle(bool value) {
    Settings().SetMusicEnabled(value);
    _audioService->SetMusicVolume(value);
}

// Unlike sound and music, this is written to the settings alone; no other service is told here.
void SettingsOverlay::OnHapticsToggle(bool value) {
    Settings().SetVibrationEnabled(value);
}

void SettingsOverlay::OnWithdrawConsentClick() {
    _veloraService->RevokeGdprConsent();
    Say(Localization().GetString("settings.consent-withdrawn"));
}

// Only success or failure comes back, not the address, so a failure here cannot put the link on
// the clipboard as the privacy page does.
void SettingsOverlay::OnSupportClick() {
    const bool opened = Privacy().OpenSupportUrl();
    Say(Localization().GetString(opened ? "settings.page-opened" : "settings.support-not-opened"));
}

void SettingsOverlay::OnPrivacyClick() {
    const std::string url = Privacy().PrivacyPolicyUrl();
    SayOpened(App().Instance<IUrlOpener>().Open(url), url);
}

// Copies the row as it is shown, with whatever wording the settings.id text puts round the id.
void SettingsOverlay::OnCopyIdClick() {
    const bool copied = App().Instance<IClipboard>().SetText(_userIdText->Shown());
    Say(Localization().GetString(copied ? "settings.id-copied" : "settings.id-not-copied"));
}

// Each message replaces the last and switches the row on, and nothing in this class switches it
// off again.
void SettingsOverlay::Say(const std::string& line) {
    _statusText->SetText(line);
    _statusText->Owner().SetActive(true);
}

// A failed opening has two texts, depending on whether the clipboard took the address. Both are
// given the address to fill in, so it can be shown even when it could not be copied.
void SettingsOverlay::SayOpened(bool opened, const std::string& url) {
    if (opened) return Say(Localization().GetString("settings.page-opened"));
    const bool copied = App().Instance<IClipboard>().SetText(url);
    Say(Format(Localization().GetString(copied ? "settings.page-not-opened-copied" : "settings.page-not-opened"), url));
}

// Keeps two results apart: isRestored means that the restore ran to its end without an exception,
// restored that a no-ads purchase was found. A player without such a purchase therefore still sees
// settings.restored, while EnablePremium is not called.
Task<> SettingsOverlay::OnRestorePurchasesClick() {
    const Ref<BlockingLoadingOverlay> blocking = co_await Ui().OpenOverlayAsync<BlockingLoadingOverlay>();
    // The screen must not stay up over a failed restore: it blocks every tap.
    bool isRestored = false;
    try {
        co_await Delay(1, DestroyToken());
        const bool restored = co_await RestoreNoAdsAsync();
        if (restored) _veloraService->EnablePremium();
        isRestored = true;
    } catch (const std::exception&) {
        Logger().Error(std::current_exception());
    }
    // C++ allows no co_await in a catch block, so the handler only logs and the closing stands
    // after it, where success and failure both pass. Say comes last, once the blocking overlay has
    // been closed.
    co_await Ui().CloseAsync(blocking);
    Say(Localization().GetString(isRestored ? "settings.restored" : "settings.restore-failed"));
}

// Tells whether the user has bought a product whose specials include NoAds. The purchases are read
// after the restore and one more frame, since a list taken earlier could lack what the restore
// brought back. Exceptions are not caught here but pass to OnRestorePurchasesClick.
Task<bool> SettingsOverlay::RestoreNoAdsAsync() {
    co_await Store().RestoreAsync();
    co_await NextFrame();
    const List<Product> products = co_await Store().ListAsync(Share(EmptyFilter{}));
    const List<Purchase> purchases = User().Latest()->Properties<Properties>()->Purchases;

    Logger().Debug("[Restore]: " + Serialize().AsStringUnsafe(purchases));
    Logger().Debug(
        Format("[Restore]: Velora, PremiumEnabled: {0}", _veloraService->PremiumEnabled() ? "True" : "False"));
    bool restored = false;
    for (const Shared<Purchase>& purchase : purchases) {
        // A purchase whose product is not listed finds null and is passed over; the null check
        // stands before AsSatchel for that reason. One match settles the answer, so the loop stops
        // there.
        const Shared<Product> product = FirstOrDefault(products, Where(&Product::ProductId, purchase->ProductId));
        if (product && Contains(ProductExtensions::AsSatchel(product).Specials, SpecialType::NoAds)) {
            restored = true;
            break;
        }
    }
    Logger().Debug(Format("[Restore]: No Ads Restored: {0}", restored ? "True" : "False"));
    co_return restored;
}

}  // namespace Borea
