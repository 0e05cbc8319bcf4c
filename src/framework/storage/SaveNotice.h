#pragma once

#include <string>

#include "base/Enum.h"

namespace Tarnis {

BOREA_ENUM(SaveNoticeType, None, LostSave, NewerVersion);

/// What the player is told of the save that the game started on.
struct SaveNotice {
    SaveNoticeType Type{};
    /// The newer version that wrote the save.
    std::string Version;
};

}  // namespace Tarnis
