/*
 * Loads the default strings and then the translation for the chosen locale, and merges them into
 * one map that GetString searches. The map, plural rules and language code are replaced together
 * after both reads, so a lookup during loading still sees the earlier state. A failed default read
 * leaves the service uninitialised, while an HTTP failure on the translation only means default
 * texts.
 */
#include "framework/localization/LocalizationJsonService.h"

#include "base/Format.h"
#include "framework/settings/Locale.h"
#include "http/Request.h"
#include "model/logger/ILoggerService.h"

namespace Tarnis {

Task<> LocalizationJsonService::InitializeAsync() {
    const std::optional<LocaleType> locale = _settings.Locale();
    _logger.Info(Format("[Localization]: Bootstrapping localization service... {0}", locale));
    // A locale from the settings goes before the current one.
    const std::string code = LocaleTypeExtensions::AsString(locale.value_or(Locale::CurrentSafe()));
    _logger.Info("[Localization]: Load strings... " + code);

    Strings defaults = co_await ReadAsync(DefaultUrl);
    Strings strings = co_await ReadTranslationAsync(code);
    // Takes only the keys that the translation lacks.
    strings.merge(defaults);
    _strings = std::move(strings);
    _plurals = Engine::PluralRules(code);
    _code = code;
}

std::string LocalizationJsonService::GetString(std::string_view key, std::optional<std::string> fallbackValue) const {
    // Before loading, the key comes back even if a fallback was given. GetPlural and GetNameFor
    // cope because they treat a text equal to its key as missing.
    if (!_strings || key.empty()) return std::string(key);
    if (const auto found = _strings->find(key); found != _strings->end()) return found->second;
    return fallbackValue ? *std::move(fallbackValue) : std::string(key);
}

// Takes the url by value, so the coroutine owns it for as long as it is suspended.
Task<LocalizationJsonService::Strings> LocalizationJsonService::ReadAsync(std::string url) {
    const std::string text = co_await Pluvo::Request(Pluvo::Text(url)).Get().As<std::string>();
    co_return FromJson<Strings>(text, JsonSettings::Strings);
}

Task<LocalizationJsonService::Strings> LocalizationJsonService::ReadTranslationAsync(std::string code) {
    // The default file already holds the English texts.
    if (code == "en") co_return {};
    try {
        co_return co_await ReadAsync(Format(LocaleUrlFmt, code));
    } catch (const Pluvo::HttpException&) {
        _logger.Info(Format("can't resolve locale {0} fallback to default", code));
    }
    co_return {};
}

}  // namespace Tarnis
