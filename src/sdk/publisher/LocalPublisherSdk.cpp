/*
 * Plays the publisher's SDK on the local machine, driven by a stage that climbs after Initialize
 * until it is Done. Adverts and the game configuration wait for that. The banner depends on three
 * facts, that it is wanted, that the SDK is ready and that the player is not premium, and
 * RefreshBanner weighs them anew each time it is called. Shown adverts pass through
 * AnnounceAdvert, which reports them to the log and then to the game.
 */
#include "sdk/publisher/LocalPublisherSdk.h"

#include "base/Format.h"
#include "engine/platform/IUrlOpener.h"
#include "engine/platform/PlatformFacts.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Waits.h"

namespace Tarnis {
namespace {

using namespace Engine;

// 524,288 bytes for the current file. SdkLog keeps one older file beside it, so both together come
// to about 1 MiB.
constexpr std::size_t LogBytes = 512 * 1024;
constexpr auto PremiumKey = "velora.premium";
constexpr auto ConsentRevokedKey = "velora.consent.revoked";
constexpr auto RatePopupShownKey = "velora.rate.shown";

Files::OwnPath LogPath() {
    return {App().Instance<PlatformFacts>().DataFolder, "publisher/events.log"};
}

bool Flag(const std::string& key) {
    return App().Instance<Preferences>().GetInt(key) != 0;
}

/// A flag that cannot be flushed now stays in memory and goes out with the game's next save.
void SetFlag(const std::string& key, bool value) {
    auto& preferences = App().Instance<Preferences>();
    preferences.SetInt(key, value);
    Guarded([&] { preferences.Flush(); });
}

}  // namespace

LocalPublisherSdk::LocalPublisherSdk(std::string siteUrl, std::string paramsUrl)
    : _siteUrl(std::move(siteUrl)), _paramsUrl(std::move(paramsUrl)), _log(LogPath(), LogBytes) {}

void LocalPublisherSdk::Initialize(SdkConfiguration configuration) {
    if (configuration.ApplicationKey.empty()) throw ArgumentError("the SDK needs an application key");
    // A second call, during the start or after it, changes nothing: the first configuration and
    // its callback stay.
    if (IsReady() || _starting.IsActive()) return;
    _configuration = std::move(configuration);
    // A banner asked for before the start stays wanted. AutomaticBanner can add the wish but not
    // withdraw it.
    _isBannerWanted = _isBannerWanted || _configuration.AutomaticBanner;
    _starting = Every(Phase::Network).Subscribe(this, &LocalPublisherSdk::AdvanceStage);
}

void LocalPublisherSdk::AdvanceStage() {
    // One stage for each call, so the sixth one after None reaches Done.
    _stage = static_cast<SdkStage>(static_cast<int>(_stage) + 1);
    if (!IsReady()) return;
    // Without this the next call would push the stage past Done, and IsReady would turn false
    // again.
    _starting.Dispose();
    RefreshBanner();
}

float LocalPublisherSdk::Progress() const {
    // Consent, for example, is 3 of 6 and gives 0.5.
    return static_cast<float>(_stage) / static_cast<float>(SdkStage::Done);
}

SdkGameConfiguration LocalPublisherSdk::GameConfiguration() const {
    SdkGameConfiguration configuration;
    // Until the SDK is ready the caller gets the defaults: version 0 and no optional value set.
    if (!IsReady()) return configuration;
    configuration.SupportedVersion = 1;
    configuration.AbTestGroup = "default";
    if (!_paramsUrl.empty()) configuration.OverwriteParamsUrl = _paramsUrl;
    return configuration;
}

void LocalPublisherSdk::ShowBanner(bool shown) {
    _isBannerWanted = shown;
    RefreshBanner();
}

void LocalPublisherSdk::RefreshBanner() {
    const bool shown = _isBannerWanted && IsReady() && !IsPremium();
    // With no change there is nothing to do, so a repeated wish does not announce the same banner
    // twice.
    if (shown == _adverts.IsBannerShown()) return;
    _adverts.ShowBanner(shown);
    if (shown) AnnounceAdvert("Banner", "");
}

bool LocalPublisherSdk::InterstitialAvailable(const std::string& placement, int /*countdown*/) const {
    // Premium stops interstitials and the banner, while rewarded adverts stay available.
    return RewardedAvailable(placement) && !IsPremium();
}

bool LocalPublisherSdk::RewardedAvailable(const std::string& /*placement*/) const {
    return IsReady() && !_adverts.IsCardShown();
}

bool LocalPublisherSdk::ShowInterstitial(const std::string& placement, int countdown, std::function<void()> onClosed) {
    // A refusal returns before the callback is handed on, so it never runs.
    if (!InterstitialAvailable(placement, countdown)) return false;
    // The card reports whether it was watched, which an interstitial's caller does not ask for, so
    // the value is dropped.
    _adverts.ShowCard(AdvertKind::Interstitial, [onClosed](bool) { onClosed(); });
    AnnounceAdvert("Interstitial", placement);
    return true;
}

bool LocalPublisherSdk::ShowRewarded(const std::string& placement, std::function<void(bool)> onClosed) {
    if (!RewardedAvailable(placement)) return false;
    _adverts.ShowCard(AdvertKind::Rewarded, std::move(onClosed));
    AnnounceAdvert("Rewarded", placement);
    return true;
}

void LocalPublisherSdk::AnnounceAdvert(const std::string& kind, const std::string& placement) {
    Track("AdDisplayed", {kind, placement});
    // The game is told whether or not there is consent, which decides only about the log line.
    if (_configuration.OnAdDisplayed) _configuration.OnAdDisplayed(kind, placement);
}

void LocalPublisherSdk::Track(std::string_view call, AnyValue::Array arguments) {
    // Consent is looked up at each call, so a revocation holds from the next report on.
    if (HasConsent()) _log.Write(Format("{0} {1}", call, ToJson(arguments)));
}

void LocalPublisherSdk::LogCrashMessage(std::string_view message) {
    // Messages may quote the save, so they are written as the arguments of the other calls are: a line can neither
    // be split nor forged.
    _log.Write(Format("CrashMessage {0}", ToJson(AnyValue::Array{std::string(message)})));
}

void LocalPublisherSdk::LogCrashException(const std::exception_ptr& failure) {
    _log.Write("CrashException " + ToJson(AnyValue::Array{Describe(failure)}));
}

bool LocalPublisherSdk::IsPremium() const {
    return Flag(PremiumKey);
}

void LocalPublisherSdk::SetPremium(bool premium) {
    SetFlag(PremiumKey, premium);
    // Takes the banner down at once for a new premium player, and brings it back when premium ends
    // and it is still wanted.
    RefreshBanner();
}

std::optional<bool> LocalPublisherSdk::ConsentApplicable() const {
    // Only Done comes after Gdpr. Until then the answer is empty, meaning not known yet, rather
    // than false.
    return _stage > SdkStage::Gdpr ? std::optional(true) : std::nullopt;
}

bool LocalPublisherSdk::HasConsent() const {
    // The preference holds the refusal, not the consent, so consent stands while the flag reads 0.
    return !Flag(ConsentRevokedKey);
}

void LocalPublisherSdk::RevokeConsent() {
    SetFlag(ConsentRevokedKey, true);
}

// There is no store to rate the game in, so the request is only noted.
bool LocalPublisherSdk::ShowRateAppPopup(std::optional<int> rate) {
    if (!IsReady() || IsRateAppPopupShown()) return false;
    Track("RateAppPopup", {rate ? AnyValue(*rate) : AnyValue()});
    // Kept in the preferences, so later requests are refused, in later sessions too once the flag
    // is saved.
    SetFlag(RatePopupShownKey, true);
    return true;
}

bool LocalPublisherSdk::IsRateAppPopupShown() const {
    return Flag(RatePopupShownKey);
}

bool LocalPublisherSdk::OpenSupportPage(const std::string& extra) {
    return App().Instance<IUrlOpener>().Open(_siteUrl + "/support#" + extra);
}

// The stand-in has no texts of its own: a key is its own pattern.
std::string LocalPublisherSdk::LocalizedString(const std::string& key, const std::vector<std::string>& values) const {
    // A missing value becomes an empty text. The pattern is given five values in any case: with
    // two passed in, the last three are empty, and a sixth would be ignored.
    const auto value = [&](std::size_t index) { return index < values.size() ? values[index] : std::string(); };
    return Format(key, value(0), value(1), value(2), value(3), value(4));
}

}  // namespace Tarnis
