#pragma once

#include "ui/developer/ISnapshotService.h"

namespace Tarnis {
class ILoggerService;
class IParamsService;
}  // namespace Tarnis

namespace Borea {

/// Exports and imports saved games through the system's file dialogs.
class LocalSnapshotService final : public ISnapshotService {
public:
    LocalSnapshotService(IParamsService& paramsService, ILoggerService& logger)
        : _paramsService(paramsService), _logger(logger) {}

    void Save(std::string key, std::string questId) override;
    void Load(std::string key, LoadCallback callback) override;
    Task<bool> RequestPermissionAsync(bool readPermissionOnly) override;

    /// The file's name without its extension: the quest's place in the line, the quest, the version and the platform.
    std::string GetFileName(const std::string& questId) const;

private:
    Task<> SaveAsync(std::string key, std::string questId);
    Task<> LoadAsync(std::string key, LoadCallback callback);
    /// Keeps the save that an import replaces beside it. Gives why it cannot, or nothing.
    std::optional<std::string> KeepReplacedSave();

    IParamsService& _paramsService;
    ILoggerService& _logger;
};

}  // namespace Borea
