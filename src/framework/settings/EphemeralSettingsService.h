/*
 * Keeps all settings in one record and sends every setter through Change, which stores the value,
 * announces it and then calls OnChanged. The getters and setters are final, so a derived class
 * cannot step around that path. It hooks in at two points instead: Reset to load values silently,
 * and OnChanged to react to a single change.
 */
#pragma once

#include "base/Subject.h"
#include "framework/settings/ISettingsService.h"

namespace Tarnis {

/// Settings that are kept in memory only.
class EphemeralSettingsService : public ISettingsService {
public:
    Observable<ISettingsService*> UpdateListener() const final { return _updateSubject; }

    bool SoundsEnabled() const final { return _values.Sounds; }
    void SetSoundsEnabled(bool enabled) final { Change(Setting::Sounds, _values.Sounds, enabled); }
    bool MusicEnabled() const final { return _values.Music; }
    void SetMusicEnabled(bool enabled) final { Change(Setting::Music, _values.Music, enabled); }
    bool VibrationEnabled() const final { return _values.Vibration; }
    void SetVibrationEnabled(bool enabled) final { Change(Setting::Vibration, _values.Vibration, enabled); }
    bool NotifyEnabled() const final { return _values.Notify; }
    void SetNotifyEnabled(bool enabled) final { Change(Setting::Notify, _values.Notify, enabled); }
    std::optional<LocaleType> Locale() const final { return _values.Locale; }
    void SetLocale(std::optional<LocaleType> locale) final { Change(Setting::Locale, _values.Locale, locale); }
    AdsType Ads() const final { return _values.Ads; }
    void SetAds(AdsType ads) final { Change(Setting::Ads, _values.Ads, ads); }
    PurchaseType Purchase() const final { return _values.Purchase; }
    void SetPurchase(PurchaseType purchase) final { Change(Setting::Purchase, _values.Purchase, purchase); }

protected:
    enum class Setting { Sounds, Music, Vibration, Notify, Locale, Ads, Purchase };

    // These defaults hold until Reset replaces the whole record. A derived class may load with
    // other defaults, as LocalSettingsService does for vibration.
    struct Values {
        bool Sounds = true;
        bool Music = true;
        bool Vibration = false;
        bool Notify = false;
        std::optional<LocaleType> Locale;
        AdsType Ads = AdsType::Default;
        PurchaseType Purchase = PurchaseType::Default;
    };

    /// Replaces every value without announcing it.
    void Reset(const Values& values) { _values = values; }

private:
    /// Runs after the change has been announced.
    virtual void OnChanged(Setting) {}

    // T is deduced from both the field and the new value, so the two must have exactly the same
    // type.
    template <class T>
    void Change(Setting setting, T& member, T value) {
        // The value is stored before it is announced, so a subscriber that reads the service it
        // receives sees the new one. OnChanged is told only which setting changed, and an override
        // reads the value back through the getter.
        member = value;
        _updateSubject.OnNext(this);
        OnChanged(setting);
    }

    Subject<ISettingsService*> _updateSubject;
    Values _values;
};

}  // namespace Tarnis
