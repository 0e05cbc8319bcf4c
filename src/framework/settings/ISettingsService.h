#pragma once

#include <optional>

#include "framework/Framework.h"

namespace Tarnis {

/// A member's name in lower case is the code of its strings file.
BOREA_ENUM(LocaleType, En, Ru, Fr, Ge, Pt, Es, It, Jp, Uk, Pl);

// Test switches that force the outcome of adverts and purchases.
BOREA_ENUM(AdsType, Default, Success, Failure);
BOREA_ENUM(PurchaseType, Default, Success, Failure);

/// The player's settings. Every setter notifies, even when the value stays the same.
class ISettingsService {
public:
    virtual ~ISettingsService() = default;

    /// The service itself, after each change. Nothing is replayed.
    virtual Observable<ISettingsService*> UpdateListener() const = 0;

    virtual bool SoundsEnabled() const = 0;
    virtual void SetSoundsEnabled(bool enabled) = 0;
    virtual bool MusicEnabled() const = 0;
    virtual void SetMusicEnabled(bool enabled) = 0;
    virtual bool VibrationEnabled() const = 0;
    virtual void SetVibrationEnabled(bool enabled) = 0;
    virtual bool NotifyEnabled() const = 0;
    virtual void SetNotifyEnabled(bool enabled) = 0;
    /// None follows the device's language.
    virtual std::optional<LocaleType> Locale() const = 0;
    virtual void SetLocale(std::optional<LocaleType> locale) = 0;
    virtual AdsType Ads() const = 0;
    virtual void SetAds(AdsType ads) = 0;
    virtual PurchaseType Purchase() const = 0;
    virtual void SetPurchase(PurchaseType purchase) = 0;
};

}  // namespace Tarnis
