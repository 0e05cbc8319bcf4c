#pragma once

#include <string>

#include "model/Model.h"

namespace Borea {

/// The remote settings of one advert placement.
struct Placement {
    std::string Name;
    bool Enabled = false;
    /// Zero is from the first session.
    int StartsAfterSession = 0;

    static void Fields(auto&& field) {
        field("name", &Placement::Name);
        field("enabled", &Placement::Enabled);
        field("startsAfterSession", &Placement::StartsAfterSession);
    }
};

}  // namespace Borea
