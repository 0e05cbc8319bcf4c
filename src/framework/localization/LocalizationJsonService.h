#pragma once

#include <map>

#include "framework/injection/IBootstrapService.h"
#include "framework/localization/ILocalizationService.h"

namespace Tarnis {

class ILoggerService;
class ISettingsService;

/// The English texts with those of the player's language over them, loaded once at start-up.
/// Until then every key is its own text.
class LocalizationJsonService final : public ILocalizationService, public IBootstrapService {
public:
    static constexpr auto DefaultUrl = "assets://strings/strings-default.json";
    static constexpr auto LocaleUrlFmt = "assets://strings/strings-{0}.json";

    LocalizationJsonService(ISettingsService& settings, ILoggerService& logger)
        : _settings(settings), _logger(logger) {}

    Task<> InitializeAsync() override;
    bool Initialized() const override { return _strings.has_value(); }
    int Level() const override { return 1; }

    std::string GetString(std::string_view key, std::optional<std::string> fallbackValue = {}) const override;
    /// English until the strings are loaded.
    std::string Language() const override { return _code; }
    PluralCategory PluralOf(std::int64_t count) const override { return _plurals.Select(count); }

private:
    using Strings = std::map<std::string, std::string, std::less<>>;

    static Task<Strings> ReadAsync(std::string url);
    /// Nothing for English, and for a language whose file is missing.
    Task<Strings> ReadTranslationAsync(std::string code);

    ISettingsService& _settings;
    ILoggerService& _logger;
    std::optional<Strings> _strings;
    std::string _code = "en";
    Engine::PluralRules _plurals{"en"};
};

}  // namespace Tarnis
