#pragma once

#include "framework/overlays/BaseOverlay.h"
#include "world/store/IStore.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tarnis {
class IVeloraService;
}  // namespace Tarnis

namespace Borea {

class IQualityService;
class IWorldService;
class ToggleBehaviour;

/// The player's panel: sounds, music, haptics, language, support, privacy, consent and restoring purchases. Its
/// header hides the way into the developer menu.
class SettingsOverlay final : public BaseOverlay<WorldStore> {
public:
    /// Taps on the header, each within the timeout of the one before, that make the next tap ask for the code.
    static constexpr int DeveloperSettingsTaps = 12;
    static constexpr double DeveloperSettingsTapsTimeout = 1.6;

    void Describe(Fields& field) override;
    void OnInjectComplete() override;
    Task<> RenderAsync(WorldStore store) override;

    /// The name of the language in use, in that language.
    std::string FetchLocalizedLanguage() const;
    /// What the version row names: version, environment, test group, quality and a stripped build.
    std::string VersionText() const;

    Task<> OnHeaderButtonClick();
    Task<> OnDevelopButtonClick();
    Task<> OnRestorePurchasesClick();

private:
    Task<> OnCloseButtonClick();
    Task<> OnLanguageButtonClick();
    void OnSoundsToggle(bool value);
    void OnMusicToggle(bool value);
    void OnHapticsToggle(bool value);
    void OnWithdrawConsentClick();
    void OnSupportClick();
    void OnPrivacyClick();
    void OnCopyIdClick();
    Task<bool> RestoreNoAdsAsync();
    /// Tells the player what became of the last tap, under the buttons.
    void Say(const std::string& line);
    /// Says what became of opening a page: if no browser took it, its address is put on the clipboard.
    void SayOpened(bool opened, const std::string& url);

    Ref<Button> _headerButton;
    Ref<ToggleBehaviour> _soundsToggle;
    Ref<ToggleBehaviour> _musicToggle;
    Ref<ToggleBehaviour> _hapticsToggle;
    Ref<SceneObject> _socialPanel;
    Ref<Button> _developButton;
    Ref<Button> _languageButton;
    Ref<Text> _languageText;
    Ref<Button> _supportButton;
    Ref<Button> _privacyButton;
    Ref<Button> _consentButton;
    Ref<Button> _restorePurchasesButton;
    Ref<Button> _copyIdButton;
    Ref<Text> _userIdText;
    Ref<Text> _versionText;
    Ref<Text> _statusText;
    Ref<Button> _closeButton;
    Ref<Text> _titleText;
    Ref<Text> _soundsText;
    Ref<Text> _musicText;
    Ref<Text> _hapticText;
    Ref<Text> _supportText;
    Ref<Text> _restorePurchasesText;
    Ref<Text> _privacyPolicyText;
    Ref<Text> _withdrawConsentText;

    Service<IVeloraService> _veloraService;
    Service<IQualityService> _qualityService;
    Service<IWorldService> _worldService;

    WorldStore _worldStore;
    int _developerTaps = 0;
    Subscription _tapsReset;
};

}  // namespace Borea
