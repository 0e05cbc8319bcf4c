#pragma once

#include "framework/injection/IBootstrapService.h"
#include "framework/settings/EphemeralSettingsService.h"

namespace Tarnis {

class ILoggerService;
class IStorageService;

/// Settings that are read from the storage at start-up and written back at each change.
class LocalSettingsService final : public EphemeralSettingsService, public IBootstrapService {
public:
    static constexpr auto SoundsKey = "tarnis.settings.sounds";
    static constexpr auto MusicKey = "tarnis.settings.music";
    static constexpr auto VibrationKey = "tarnis.settings.vibration";
    static constexpr auto NotifyKey = "tarnis.settings.notify";
    static constexpr auto LocaleKey = "tarnis.settings.locale";
    static constexpr auto AdsKey = "tarnis.settings.ads";
    static constexpr auto PurchaseKey = "tarnis.settings.purchase";

    LocalSettingsService(IStorageService& storage, ILoggerService& logger) : _storage(storage), _logger(logger) {}

    /// The settings as the storage holds them: the defaults for those it lacks, an error for one it holds wrong. A
    /// setting that names no value of its kind is read as its default, with a warning when `warns`: the start warns
    /// once, not at each check of a saved file.
    static Task<Values> ReadAsync(const IStorageService* storage, bool warns = true);

    Task<> InitializeAsync() override;
    bool Initialized() const override { return _initialized; }
    int Level() const override { return 0; }

    /// Writes every value, changed or not.
    void Dispose();

private:
    void OnChanged(Setting setting) override { WriteAsync(setting).Forget(); }
    Task<> WriteAsync(Setting setting);

    IStorageService& _storage;
    ILoggerService& _logger;
    bool _initialized = false;
};

}  // namespace Tarnis
