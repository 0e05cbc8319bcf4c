/*
 * Loads the settings from the storage at start-up and writes them back one by one. ReadAsync is
 * static and only builds a record, so a storage can be read without changing a running service.
 * InitializeAsync hands that record to Reset, which neither announces nor writes, so loading does
 * not save again what was just read. Later changes reach WriteAsync through OnChanged, and Dispose
 * sends every setting through it once more.
 */
#include "framework/settings/LocalSettingsService.h"

#include "base/Format.h"
#include "base/Text.h"
#include "framework/storage/IStorageService.h"
#include "framework/utilities/RichEngine.h"
#include "model/logger/ILoggerService.h"

namespace Tarnis {
namespace {

/// The member with exactly that name, or with that number: a number that no member has names none.
template <NamedEnum T>
std::optional<T> ParseSetting(const std::string& text) {
    const std::optional<T> value = TryParseEnum<T>(text);
    if (!value || !IsDeclared(*value)) return std::nullopt;
    // The parsed member must be spelled exactly as the text, unless the text is a number. For
    // LocaleType, "En" and "0" both give En, but "en" gives nothing.
    if (NameOf(*value) == text || TryParseInt(text)) return value;
    return std::nullopt;
}

/// A setting that names nothing is one bad value, not a lost game: it goes back to its default.
template <NamedEnum T>
std::optional<T> ReadSetting(std::string_view key, const std::string& text, std::optional<T> fallback, bool warns) {
    // Empty text falls back without a warning, since ReadAsync gets just that for a locale that
    // was never stored.
    if (text.empty()) return fallback;
    if (const std::optional<T> value = ParseSetting<T>(text)) return value;
    if (warns)
        Console::Warning(Format("[Settings]: {0} holds {1}, which names no {2}; it is read as {3}", key, Quoted(text),
                                TypeName<T>(), fallback ? NameOf(*fallback) : std::string("none")));
    return fallback;
}

}  // namespace

Task<LocalSettingsService::Values> LocalSettingsService::ReadAsync(const IStorageService* storage, bool warns) {
    Values values;
    values.Sounds = co_await storage->GetAsync(SoundsKey, true);
    values.Music = co_await storage->GetAsync(MusicKey, true);
    // The default depends on the platform, unlike the plain false in Values: a player on an Apple
    // device who never chose starts with vibration on.
    values.Vibration = co_await storage->GetAsync(VibrationKey, RichEngine::IsApple());
    values.Notify = co_await storage->GetAsync(NotifyKey, false);
    values.Locale = ReadSetting<LocaleType>(LocaleKey, co_await storage->GetAsync(LocaleKey, std::string()), {}, warns);
    // ReadSetting returns either a parsed member or the fallback, so the dereference relies on a
    // fallback that holds a value. The locale above has none and stays optional.
    values.Ads = *ReadSetting(AdsKey, co_await storage->GetAsync(AdsKey, NameOf(AdsType::Default)),
                              std::optional(AdsType::Default), warns);
    values.Purchase = *ReadSetting(PurchaseKey, co_await storage->GetAsync(PurchaseKey, NameOf(PurchaseType::Default)),
                                   std::optional(PurchaseType::Default), warns);
    co_return values;
}

Task<> LocalSettingsService::InitializeAsync() {
    _logger.Info("[Settings]: Bootstrapping settings service...");
    Reset(co_await ReadAsync(&_storage));
    // Set only after every read has succeeded: if one throws, the values are not replaced and the
    // service stays uninitialized.
    _initialized = true;
}

void LocalSettingsService::Dispose() {
    // The list is written by hand, so a new setting must be added here as well as in ReadAsync and
    // WriteAsync.
    for (const Setting setting : {Setting::Sounds, Setting::Music, Setting::Vibration, Setting::Notify, Setting::Locale,
                                  Setting::Ads, Setting::Purchase}) {
        WriteAsync(setting).Forget();
    }
}

Task<> LocalSettingsService::WriteAsync(Setting setting) {
    // Each case takes the current value through its getter, so this must run after the member has
    // been assigned, as Change does.
    switch (setting) {
        case Setting::Sounds: return _storage.SetAsync(SoundsKey, SoundsEnabled());
        case Setting::Music: return _storage.SetAsync(MusicKey, MusicEnabled());
        case Setting::Vibration: return _storage.SetAsync(VibrationKey, VibrationEnabled());
        case Setting::Notify: return _storage.SetAsync(NotifyKey, NotifyEnabled());
        case Setting::Locale: return _storage.SetAsync(LocaleKey, ToText(Locale()));
        // Stored by name, the spelling that ParseSetting accepts, so reordering the members does
        // not change what a saved text means.
        case Setting::Ads: return _storage.SetAsync(AdsKey, NameOf(Ads()));
        case Setting::Purchase: return _storage.SetAsync(PurchaseKey, NameOf(Purchase()));
    }
    throw OutOfRangeError("setting");
}

}  // namespace Tarnis
