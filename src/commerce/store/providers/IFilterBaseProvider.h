#pragma once

#include <cstdint>

#include "base/DateTime.h"
#include "base/Task.h"
#include "model/Model.h"

namespace Tarnis {

/// The player's situation that the default filter is built from. All zero until the first refresh.
class IFilterBaseProvider {
public:
    virtual ~IFilterBaseProvider() = default;

    virtual Task<> RefreshAsync() = 0;

    /// The starts of the game on this device.
    std::int64_t Session = 0;
    /// The position of the active quest, or the length of the line when there is none.
    int Level = 0;
    int HardValue = 0;
    int SoftValue = 0;
    /// When the user was created, in local time.
    DateTime CreatedAt;
};

}  // namespace Tarnis
