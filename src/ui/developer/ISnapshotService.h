#pragma once

#include <functional>
#include <string>

#include "framework/Framework.h"

namespace Borea {

/// Moves a saved game between a preference and a file that the player picks.
class ISnapshotService {
public:
    virtual ~ISnapshotService() = default;

    /// Writes the preference text under `key` to a file named after the quest and hands it to the export dialog.
    virtual void Save(std::string key, std::string questId) = 0;
    /// Whether a file was imported, and if one was refused, why, in words for the player.
    using LoadCallback = std::function<void(bool imported, const std::string& refusal)>;

    /// Stores a picked file's text as the preference `key`. A cancelled pick is no import and no refusal.
    virtual void Load(std::string key, LoadCallback callback) = 0;
    /// True when the picker may be used.
    virtual Task<bool> RequestPermissionAsync(bool readPermissionOnly) = 0;
};

}  // namespace Borea
