#pragma once

#include <string>

#include "base/Enum.h"

namespace Tarnis {

BOREA_ENUM(SaveNoticeType, None, LostSave, NewerVersion, SaveFailed, SavedAgain, EarlierSave);

/// What the player is told of the save that the game started on, or of saving that has begun to fail or works again.
struct SaveNotice {
    SaveNoticeType Type{};
    /// The newer version that wrote the save.
    std::string Version;
    /// Why the game could not be saved.
    std::string Reason;
};

}  // namespace Tarnis
